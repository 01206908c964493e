#!/usr/bin/env python3
"""Writes the small seed corpus of every fuzz target into fuzz/corpus/<reader>/:
well-formed records and files as the program writes them, and a few that it
must refuse. Run it again after changing a seed; the fuzzers' own finds are
not kept here (a long session writes them to a scratch folder)."""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from pool_records import PARTICIPANT, blank, game, participant, pstr, sheet  # noqa: E402


def write(reader, name, data):
    folder = os.path.join(HERE, "corpus", reader)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def scored_games(picks):
    """Three games with scores in: a college game the favorite covers, a
    professional push and a pick game; `picks` marks them picked."""
    return [
        game("ALABAMA", "AUBURN", "C", favorite=1, spread=3.5, score1=24, score2=17, scored=True,
             winner=1 if picks else 0, spread_pick=1 if picks else 0, number=1),
        game("BEARS - CHICAGO", "DETROIT LIONS", "P", favorite=2, spread=3, score1=10, score2=13, scored=True,
             winner=2 if picks else 0, spread_pick=1 if picks else 0, number=2),
        game("OHIO STATE", "MICHIGAN", "C", favorite=0, spread=0, score1=21, score2=21, scored=True,
             winner=1 if picks else 0, number=3),
    ]


def damaged(record, offset, byte):
    return record[:offset] + bytes([byte]) + record[offset + 1:]


def participants():
    smith = participant("SMITH", "JOHN")
    deleted = bytes([0]) + participant("SAWYER", "TOM")[1:]
    totals = participant("ADAMS", " ")[:88] + struct.pack("<8h", 5, 2, 7, 0, -3, 32767, 1, 0) + bytes(12)
    write("participant_record", "two_active_one_deleted", b"\x12" + smith + deleted + totals)
    write("participant_record", "empty_file", b"\x00")
    write("participant_record", "last_name_too_long", b"\x12" + damaged(smith, 9, 200))
    write("participant_record", "partial_record", b"\x00" + totals + smith[:50])


def sheets():
    picked = sheet("SMITH", "JOHN", 0, scored_games(True))
    write("game_sheet_record", "picked_and_scored", picked)
    write("game_sheet_record", "blank_not_scored", blank([game("ALABAMA", "AUBURN", "C", 1, 7, number=1)]))
    write("game_sheet_record", "game_count_21", damaged(picked, 10, 21))
    write("game_sheet_record", "short", picked[:300])
    write("game_sheet_record", "line_feeds_in_names",
          sheet("\n" * 15, "\r\b\a", 0, [game("\n" * 25, "A\nB", "P", 1, 7, number=1)]))


def day_files():
    day = blank(scored_games(False)) + sheet("SMITH", "JOHN", 0, scored_games(True))
    day += sheet("JONES", "ANN", 1, scored_games(False))
    write("day_file", "scored_day", day)
    write("day_file", "unscored_day", blank([game("ALABAMA", "AUBURN", "C", 1, 7, number=1)]) +
          sheet("SMITH", "JOHN", 0, [game("ALABAMA", "AUBURN", "C", 1, 7, number=1)]))
    write("day_file", "damaged_second_sheet", day[:2023 * 2] + damaged(day[2023 * 2:], 14, 99))
    write("day_file", "empty", b"")


def exchange_files():
    # The import's pool has WEEK1.FB with the sheets of SMITH JOHN and JONES ANN.
    games = [game("ALABAMA", "AUBURN", "C", 1, 3.5, number=1, winner=2, spread_pick=2),
             game("BEARS - CHICAGO", "GREEN BAY PACKERS", "P", 1, 3.5, number=2, winner=1)]
    mine = sheet("SMITH", "JOHN", 0, games)
    origin = sheet("WEEK1.FB", "JOHN", 0, games)
    write("sheet_exchange_import", "valid", mine + origin)
    write("sheet_exchange_import", "lower_case_day_name", sheet("JONES", "ANN", 1, games) +
          sheet("week1.fb", "ANN", 1, games))
    write("sheet_exchange_import", "unknown_owner", sheet("NOBODY", "X", 5, games) + origin)
    write("sheet_exchange_import", "names_no_day_file", mine + sheet("WEEK1.TXT", "JOHN", 0, games))
    write("sheet_exchange_import", "one_sheet_only", mine)


def team_lists():
    with open(os.path.join(HERE, "..", "data", "teams.col"), "rb") as teams:
        write("team_list", "shipped_list_start", b"".join(teams.readlines()[:20]))
    write("team_list", "utf8_with_bom", "\ufeffSão Paulo\r\nCÔTE D'IVOIRE\r\n  notre dame  \r\n".encode())
    write("team_list", "cp437_and_long", b"\x8e\x99STERREICH\n\nA VERY LONG UNIVERSITY NAME OF THE NORTH\n\t\n")


def key_streams():
    # Line input: window byte, four corner bytes, two cursor bytes, keys.
    write("line_input", "whole_screen", bytes([0, 0, 0, 0, 0, 40, 10]) + b"HELLO\x08\x08\x1bWORLD\r")
    write("line_input", "popup_with_extended_keys",
          bytes([1, 10, 9, 69, 14, 30, 3]) + b"AB\x00\x48C\x00\x50" + b"X" * 60 + b"\x7f\r")
    write("line_input", "last_column", bytes([1, 70, 24, 79, 24, 9, 0]) + b"AB\r")
    # Number input: kind byte, low end and span (16-bit little-endian), keys.
    write("number_input", "whole_in_range", b"\x00" + struct.pack("<hH", 1, 19) + b"abc\r99\r 7 \r")
    write("number_input", "fraction", b"\x01" + struct.pack("<hH", 0, 995) + b"3.5.1\r.\r-1\r42.5\r")
    write("number_input", "sign_twice", b"\x00" + struct.pack("<hH", -10, 20) + b"+-5\r-+5\r+5\r")
    write("number_input", "negative_range", b"\x00" + struct.pack("<hH", -32768, 100) + b"-32768\r")


if __name__ == "__main__":
    participants()
    sheets()
    day_files()
    exchange_files()
    team_lists()
    key_streams()
