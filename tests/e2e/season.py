"""The season the season tests play, as this test sees it: the pool's four
participants, the games of OCT21 and OCT28 with their scores and every
participant's picks; the files the formats call for at each step of the
season, built with pool_records; the participant's side of an exchange
file; and the printouts as the printout formats lay them out, with every
figure worked out by hand from the pick rule (see the comments).

    python3 season.py check-players STAGE FILE
    python3 season.py check-day DATE STAGE FILE
    python3 season.py check-exchange FILE
    python3 season.py fill-exchange FILE      (the participant's side)
    python3 season.py check-printer FILE PRINTOUT[@DATES]...
    python3 season.py fixture FOLDER          (the folder of the second run)
"""
import re
import sys

from pool_records import (PARTICIPANT_FIELDS, SHEET, SHEET_FIELDS, SLOT, GAMES_AT, blank, file_differences,
                          game, participant, sheet)

# ---- The participants, in the order they are entered, as stored (ADAMS's
# extra lines are typed in lower case, BAKER's names too; CRUZ has no
# first name, which is stored as one blank; DIAZ's is typed José, and only
# the letters a to z are turned to upper case: the é stays, code page 437
# byte 82 in the records, UTF-8 in the printer file).
PEOPLE = [
    ("ADAMS", "ANN", "PHONE 555-0101", "DESK 12"),
    ("BAKER", "BOB", " ", " "),
    ("CRUZ", " ", " ", " "),
    ("DIAZ", "JOSé", " ", " "),
]
# The second run enters one more after DIAZ's deletion, before OCT28.
LATECOMER = ("EVANS", "EVE", " ", " ")

# ---- The games: kind, team 1, team 2, favorite, spread, final score.
DAYS = {
    "OCT21": [
        ("C", "ALABAMA", "AUBURN", 1, 7, 21, 14),       # the favorite wins by exactly 7: Push
        ("C", "CLEMSON", "DUKE", 2, 3.5, 17, 20),       # DUKE wins by 3, under 3.5: CLEMSON covers
        ("C", "ARMY", "AIR FORCE", 0, 0, 28, 24),       # a pick game: the winner covers
        ("P", "BEARS - CHICAGO", "LIONS - DETROIT", 1, 3, 13, 13),   # a tie: LIONS cover
        ("P", "DOLPHINS - MIAMI", "JETS - NEW YORK", 2, 10, 17, 31),  # JETS by 14, over 10: JETS cover
        ("P", "PACKERS - G.B.", "VIKINGS - MINN", 1, 2.5, 20, 27),   # the underdog wins: VIKINGS cover
    ],
    # A week before the season's first, left by an older system; its file
    # is OCT14.fb, as that system spelled it.
    "OCT14": [
        ("C", "TEXAS", "OHIO STATE", 2, 6.5, 21, 24),   # OHIO STATE wins by 3: TEXAS covers
        ("P", "GIANTS - N.Y.", "COWBOYS - DALLAS", 0, 0, 10, 17),  # a pick game: COWBOYS cover
    ],
    "OCT28": [
        ("C", "NAVY", "ARMY", 2, 1.5, 24, 17),          # the underdog wins: NAVY covers
        ("P", "49S - SAN FRAN", "CHARGERS - SAN DIEGO", 1, 6, 30, 20),  # 49S by 10, over 6: 49S cover
        ("P", "RAIDERS - L.A.", "RAMS - L.A.", 0, 0, 14, 21),  # a pick game: RAMS cover
    ],
}

# What the coordinator types to choose the teams of each game: the first
# letters of team 1's name and its number in the list, then team 2's.
TYPED = {
    "OCT21": [("ala", 1, "aub", 1), ("clem", 1, "duke", 1), ("army", 1, "air", 1),
              ("bears", 1, "lions", 1), ("dol", 1, "jets", 1), ("pack", 1, "vik", 1)],
    "OCT14": [("texas", 1, "ohio s", 1), ("giants", 1, "cow", 1)],
    "OCT28": [("navy", 1, "army", 1), ("49", 1, "ch", 2), ("raiders", 1, "rams", 1)],
}

# ---- The picks, per game (spread pick, absolute pick); a spread pick of 0
# is none. OCT21: CRUZ makes none. DIAZ phones in games 1 to 3 and the
# coordinator types them; DIAZ then fills in the exchange file: game 2
# changed (CLEMSON against the spread, DUKE to win) and games 4 to 6 added.
PICKS = {
    "OCT21": {
        "ADAMS": [(1, 1), (2, 2), (1, 1), (2, 1), (1, 2), (2, 1)],
        "BAKER": [(0, 2), (1, 1), (0, 2), (1, 2), (0, 2), (1, 1)],
        "CRUZ": [],
        "DIAZ": [(2, 1), (1, 2), (2, 2), (0, 1), (2, 1), (2, 2)],
    },
    "OCT14": {
        "ADAMS": [(1, 2), (0, 2)],
        "BAKER": [(2, 2), (2, 1)],
        "CRUZ": [(0, 1), (0, 1)],
        "DIAZ": [(1, 1), (1, 2)],
    },
    "OCT28": {
        "ADAMS": [(1, 1), (1, 1), (0, 2)],
        "BAKER": [(2, 2), (2, 2), (1, 1)],
        "CRUZ": [(0, 1), (2, 1), (2, 1)],
    },
}
DIAZ_KEYED = [(2, 1), (0, 1), (2, 2)]  # what the coordinator types for DIAZ

# After the scores of OCT21 are in, BAKER's sheet alone gets a spread of its
# own for game 6 (BAKER took the line when VIKINGS were favored by 10):
# VIKINGS win by 7, under 10, so PACKERS cover on BAKER's sheet.
OWN_SPREADS = {("OCT21", "BAKER"): {5: (2, 10)}}

# The outcomes the game display shows on OCT21 once the scores are in
# (spread line, absolute line; None where no spread pick was made), from
# the game notes above.
OUTCOMES = {
    "ADAMS": [("Push", "HIT"), ("miss", "HIT"), ("HIT", "HIT"), ("HIT", "Push"), ("miss", "HIT"),
              ("HIT", "miss")],
    "DIAZ": [("Push", "HIT"), ("HIT", "HIT"), ("miss", "miss"), (None, "Push"), ("HIT", "miss"),
             ("HIT", "HIT")],
}

# The week's figures of every participant, worked out by hand from the
# scores and the picks above (college spread hits, misses, college absolute
# hits, misses, pro spread hits, misses, pro absolute hits, misses), and the
# five ratios as printed.
#
# OCT21. Game 1: any spread pick is a Push; the absolute winner is ALABAMA
# (1). Game 2: CLEMSON (1) covers, DUKE (2) wins. Game 3: ARMY (1) covers
# and wins. Game 4: a tie, LIONS (2) cover, no absolute count. Game 5: JETS
# (2) cover and win. Game 6: VIKINGS (2) cover and win.
#   ADAMS  spread: g1 Push, g2 miss, g3 HIT | g4 HIT, g5 miss, g6 HIT
#          absolute: g1 g2 g3 HIT | g4 -, g5 HIT, g6 miss
#          -> 1 1 3 0 2 1 1 1: 0.500 1.000 0.667 0.500, 7 of 10 = 0.700
#   BAKER  spread: g2 HIT | g4 miss, g6 HIT (on his own spread: PACKERS
#          cover); absolute: g1 g2 g3 miss | g5 HIT, g6 miss
#          -> 1 0 0 3 1 1 1 1: 1.000 0.000 0.500 0.500, 3 of 8 = 0.375
#   CRUZ   no spread; every game that is not tied an absolute miss
#          -> 0 0 0 3 0 0 0 2: all 0.000
#   DIAZ   spread: g1 Push, g2 HIT, g3 miss | g5 HIT, g6 HIT; absolute: g1
#          HIT, g2 HIT, g3 miss | g4 -, g5 miss, g6 HIT
#          -> 1 1 2 1 2 0 1 1: 0.500 0.667 1.000 0.500, 6 of 9 = 0.667
# OCT28. Game 1: NAVY (1) covers and wins. Game 2: 49S (1) cover and win.
# Game 3: RAMS (2) cover and win.
#   ADAMS  1 0 1 0 | 1 0 2 0: every ratio 1.000
#   BAKER  0 1 0 1 | 0 2 0 2: every ratio 0.000
#   CRUZ   no spread in g1, absolute HIT | g2 spread miss, absolute HIT, g3
#          spread HIT, absolute miss -> 0 0 1 0 1 1 1 1:
#          0.000 1.000 0.500 0.500, 3 of 5 = 0.600
WEEKS = {
    "OCT21": [
        ("ADAMS", "ANN", (1, 1, 3, 0, 2, 1, 1, 1), ("0.500", "1.000", "0.667", "0.500", "0.700")),
        ("BAKER", "BOB", (1, 0, 0, 3, 1, 1, 1, 1), ("1.000", "0.000", "0.500", "0.500", "0.375")),
        ("CRUZ", " ", (0, 0, 0, 3, 0, 0, 0, 2), ("0.000", "0.000", "0.000", "0.000", "0.000")),
        ("DIAZ", "JOSé", (1, 1, 2, 1, 2, 0, 1, 1), ("0.500", "0.667", "1.000", "0.500", "0.667")),
    ],
    "OCT28": [
        ("ADAMS", "ANN", (1, 0, 1, 0, 1, 0, 2, 0), ("1.000", "1.000", "1.000", "1.000", "1.000")),
        ("BAKER", "BOB", (0, 1, 0, 1, 0, 2, 0, 2), ("0.000", "0.000", "0.000", "0.000", "0.000")),
        ("CRUZ", " ", (0, 0, 1, 0, 1, 1, 1, 1), ("0.000", "1.000", "0.500", "0.500", "0.600")),
    ],
}
# The season's totals after both weeks, added up by hand (DIAZ, deleted
# after the first week, keeps his):
#   ADAMS 2 1 4 0 3 1 3 1: 2/3, 4/4, 3/4, 3/4, 12 of 15
#   BAKER 1 1 0 4 1 3 1 3: 1/2, 0/4, 1/4, 1/4, 3 of 14 = 0.2142...
#   CRUZ  0 0 1 3 1 1 1 3: 0/0 taken as 0/1, 1/4, 1/2, 1/4, 3 of 10
YEAR_AFTER_WEEK2 = [
    ("ADAMS", "ANN", (2, 1, 4, 0, 3, 1, 3, 1), ("0.667", "1.000", "0.750", "0.750", "0.800")),
    ("BAKER", "BOB", (1, 1, 0, 4, 1, 3, 1, 3), ("0.500", "0.000", "0.250", "0.250", "0.214")),
    ("CRUZ", " ", (0, 0, 1, 3, 1, 1, 1, 3), ("0.000", "0.250", "0.500", "0.250", "0.300")),
    WEEKS["OCT21"][3],
]


# ---- The files at each step of the season.

def people(stage):
    """The participant file's people; a stage ending in "+EVANS" has the
    latecomer too."""
    return PEOPLE + [LATECOMER] if stage.endswith("+EVANS") else PEOPLE


def players(stage):
    """players.fb after `stage`: "entered" (the four typed in), "week1"
    (OCT21's figures added), "deleted" (DIAZ deleted), "week2" (OCT28's
    figures added); "deleted+EVANS", the latecomer added."""
    stage, everyone = stage.removesuffix("+EVANS"), people(stage)
    totals = {person[0]: (0,) * 8 for person in everyone}
    if stage in ("week1", "deleted", "week2"):
        totals.update({last: counts for last, _, counts, _ in WEEKS["OCT21"]})
    if stage == "week2":
        totals.update({last: counts for last, _, counts, _ in YEAR_AFTER_WEEK2})
    deleted = stage in ("deleted", "week2")
    return [participant(last, first, extra1, extra2, totals[last], not (deleted and last == "DIAZ"))
            for last, first, extra1, extra2 in everyone]


def slots(date, picks=(), scored=False, own=None):
    """The game slots of a sheet; `own` maps a game index (from 0) to the
    sheet's own favorite and spread."""
    out = []
    for k, (kind, team1, team2, favorite, spread, score1, score2) in enumerate(DAYS[date]):
        spread_pick, winner = picks[k] if k < len(picks) else (0, 0)
        favorite, spread = (own or {}).get(k, (favorite, spread))
        out.append(game(team1, team2, kind, favorite, spread, score1 if scored else 0, score2 if scored else 0,
                        scored, winner, spread_pick, k + 1))
    return out


def day(date, stage):
    """The day file after `stage`: "created", "keyed" (the picks typed in),
    "imported" (DIAZ's exchange file read back), "scored" (every score in),
    "spread" (BAKER's own spread given); "created+EVANS", created with the
    latecomer in the participant file."""
    stage, everyone = stage.removesuffix("+EVANS"), people(stage)
    scored = stage in ("scored", "spread")
    owners = [(i, p[0], p[1]) for i, p in enumerate(everyone) if date != "OCT28" or p[0] != "DIAZ"]
    records = [blank(slots(date, scored=scored))]
    for index, last, first in owners:
        picks = PICKS[date][last] if stage != "created" else []
        if stage == "keyed" and date == "OCT21" and last == "DIAZ":
            picks = DIAZ_KEYED
        own = OWN_SPREADS.get((date, last)) if stage == "spread" else None
        records.append(sheet(last, first, index, slots(date, picks, scored, own)))
    return records


def exchange():
    """DIAZ's exchange file of OCT21: his sheet as typed in, and the same
    record naming the day file in its OwnerLastName."""
    record = day("OCT21", "keyed")[4]
    named = record[:14] + bytes([8]) + b"OCT21.FB" + record[23:]
    return [record, named]


def fill_exchange(path):
    """The participant's side: DIAZ reads the file he was sent, changes game
    2 and fills in games 4 to 6, byte by byte."""
    data = bytearray(open(path, "rb").read())
    report(file_differences(bytes(data), exchange(), SHEET_FIELDS, path))
    for k in (1, 3, 4, 5):
        spread_pick, winner = PICKS["OCT21"]["DIAZ"][k]
        at = GAMES_AT + SLOT * k
        data[at + 88] = 1 if spread_pick else 0  # SpreadPicked
        data[at + 90] = 1                        # GamePicked
        data[at + 93] = winner                   # WinnerPick
        data[at + 94] = spread_pick              # SpreadPick
    open(path, "wb").write(data)


def fixture(folder):
    """The second run's folder, as an older system left it: PLAYERS.FB with
    the four participants and OCT21.FB with the picks typed in, upper case,
    and the week before, OCT14.fb, with every pick in and no score yet."""
    open(f"{folder}/PLAYERS.FB", "wb").write(b"".join(players("entered")))
    open(f"{folder}/OCT21.FB", "wb").write(b"".join(day("OCT21", "keyed")))
    open(f"{folder}/OCT14.fb", "wb").write(b"".join(day("OCT14", "keyed")))


# ---- The printouts, laid out as their formats say.

def r(value, width):
    return str(value).rjust(width)


STARS = " " * 5 + "*" * 70


def results_heading(title, page=1):
    return ["", "", "", "", " " * 65 + f"Page: {page}", title, STARS,
            "     Name  LAST/" + r("C  O  L  L  E  G  E", 25) + r("P R O F E S S I O N A L", 31),
            "        FIRST" + r("SPREAD      ABSOLUTE", 28) + r("SPREAD       ABSOLUTE", 30) + r("Tot", 7),
            r("Hit   Miss", 29) + r("Hit   Miss", 13) + r("Hit   Miss", 16) + r("Hit   Miss", 14) + r("PC", 6),
            STARS]


def results_block(last, first, counts, ratios):
    widths = (5, 7, 6, 7, 9, 7, 7, 7)
    line = r(last, 16) + "/" + "".join(r(c, w) for c, w in zip(counts, widths))
    return ["", line, r(first, 16) + "".join(r(x, w) for x, w in zip(ratios, (11, 13, 16, 14, 8)))]


def weekly(date):
    lines = results_heading(" " * 14 + "TOLVAR Football RESULTS SUMMARY for Week" + r(date, 9))
    for block in WEEKS[date]:
        lines += results_block(*block)
    return lines + ["\f"]


def year_to_date(blocks, date):
    """`date` as the heading prints it: the month right-aligned in 4, day
    and year as they are (12-22-2026 gives "  12-22-2026")."""
    month, rest = date.split("-", 1)
    lines = results_heading(" " * 17 + "TOLVAR Football RESULTS SUMMARY Year-To-Date" + r(month, 4) + "-" + rest)
    for block in blocks:
        lines += results_block(*block)
    return lines + ["\f"]


TRAILER = ["", " " * 10 + " ".join("=" * 30), " " * 10 + "End of the TOLVAR printout."]


def picks_listing(date, last, first):
    """One participant's picks: every game two rows, the favorite's row
    carrying the spread (both rows "pick" in a pick game), "***" in the
    third column on the team picked against the spread and in the fourth on
    the team picked to win."""
    lines = [""] * 5 + [" " * 20 + "Summary of Picks for Week" + r(date + ".FB", 13),
                        r("for   " + last, 38) + "  ,  " + first, STARS,
                        " " * 24 + "Team1" + r("Point", 10) + r("Spread", 11) + r("Absolute", 11),
                        " " * 24 + "Team2" + r("Spread", 10) + r("Choice", 11) + r("Choice", 10), STARS]
    for (kind, team1, team2, favorite, spread, *_), (spread_pick, winner) in zip(DAYS[date], PICKS[date][last]):
        text = f"{spread:.1f}" if spread else "pick"
        rows = []
        for side, team in ((1, team1), (2, team2)):
            spread_text = text if favorite == side or not spread else " "
            rows.append(r(team, 29) + r(spread_text, 10) + r("***" if spread_pick == side else " ", 10)
                        + r("***" if winner == side else " ", 10))
        lines += ["", rows[0], " " * 22 + " ".join("-" * 19), rows[1]]
    return lines + TRAILER + ["\f"]


def blank_sheet(date):
    """The form to fill in by hand: one line a game, the favorite first."""
    lines = ["", "", "", "", r("page:", 70) + r(1, 2),
             " " * 19 + "TOLVAR BLANK Gamesheet for Week" + r(date, 9), "     Player Name:", "",
             " " * 12 + "(pick both the Absolute winner and the Spread winner)", STARS,
             "     Favorite" + r("Spread", 22) + r("Pick", 6) + r("Team2", 9) + r("Pick", 25), STARS]
    for kind, team1, team2, favorite, spread, *_ in DAYS[date]:
        first, second = (team2, team1) if favorite == 2 else (team1, team2)
        text = f"{spread:.1f}" if spread else "pick"
        lines += ["", "     " + first + r(text, 30 - len(first)) + "  A  S    " + second
                  + r("A  S", 30 - len(second))]
    return lines + TRAILER + ["\f"]


def ends(line, word):
    """The columns (from 1) where each `word` of the line ends."""
    return [m.end() for m in re.finditer(re.escape(word), line)]


def check_layout():
    """The columns the printout formats promise, read off the expected
    lines: a second look at the widths above, by another road."""
    lines = weekly("OCT21")
    heading, block = lines[9], lines[12]
    hit_miss = sorted(ends(heading, "Hit") + ends(heading, "Miss"))
    counts = [m.end() for m in re.finditer(r"\d+", block)]
    # Every count ends under the last letter of its "Hit" or "Miss", and the
    # total ratio under "Tot" and "PC".
    assert counts == hit_miss, (counts, hit_miss)
    assert len(lines[13]) == ends(lines[8], "Tot")[0] == ends(heading, "PC")[0] == 78
    sheet = blank_sheet("OCT21")
    # The blank game sheet: DUKE (the favorite) from column 6, its spread
    # ending in column 35, A and S in 38 and 41, CLEMSON from 46, its A and S
    # in 72 and 75, under "Spread" (30-35), "Pick" (38-41), "Team2" (46-50)
    # and "Pick" (72-75).
    line, head = sheet[15], sheet[10]
    assert line.index("DUKE") == 5 and ends(line, "3.5") == [35], line
    assert [i + 1 for i, c in enumerate(line) if c in "AS" and line[i - 1] == " "] == [38, 41, 72, 75], line
    assert line.index("CLEMSON") == 45, line
    assert ends(head, "Spread") == [35] and ends(head, "Pick") == [41, 75] and ends(head, "Team2") == [50]


def printout(name, date):
    check_layout()
    return {
        "weekly-OCT21": lambda: weekly("OCT21"),
        "weekly-OCT28": lambda: weekly("OCT28"),
        "year-week1": lambda: year_to_date(WEEKS["OCT21"], date),
        "year-week2": lambda: year_to_date(YEAR_AFTER_WEEK2, date),
        "listing-ADAMS-OCT21": lambda: picks_listing("OCT21", "ADAMS", "ANN"),
        "blank-OCT21": lambda: blank_sheet("OCT21"),
    }[name]()


def check_printer(path, names):
    """The printer file holds the printouts `names`, in order, and nothing
    else. A year-to-date summary is named with the dates its heading may
    carry, "year-week1@12-22-2026,12-23-2026" (the day may turn while the
    test runs)."""
    got = open(path, "rb").read().decode("utf-8").split("\n")
    if got[-1] != "":
        report([f"{path} does not end with a line end"])
    got = got[:-1]
    at = 0
    for entry in names:
        name, _, dates = entry.partition("@")
        candidates = [printout(name, date) for date in dates.split(",")]
        want = next((c for c in candidates if got[at : at + len(c)] == c), candidates[0])
        for k, line in enumerate(want):
            found = got[at + k] if at + k < len(got) else "<missing>"
            if found != line:
                report([f"{path} line {at + k + 1} ({name}, its line {k + 1}):\n"
                        f"  expected {line!r}\n  found    {found!r}"])
        at += len(want)
    if at != len(got):
        report([f"{path} holds {len(got) - at} lines after the expected printouts, from {got[at]!r}"])


def report(problems):
    if problems:
        sys.exit("\n".join(problems[:12]) + (f"\n... and {len(problems) - 12} more" if len(problems) > 12 else ""))


def plan(what, date, last=None):
    """Lines for the driving script, fields separated by "|"."""
    games = DAYS[date]
    if what == "games":
        for (kind, team1, team2, favorite, spread, score1, score2), (p1, n1, p2, n2) in zip(games, TYPED[date]):
            print("|".join(str(x) for x in (kind, p1, n1, team1, p2, n2, team2, favorite, f"{spread:g}",
                                            score1, score2)))
    elif what in ("picks", "keyed"):
        for spread_pick, winner in DIAZ_KEYED if what == "keyed" else PICKS[date][last]:
            print(f"{spread_pick}|{winner}")
    elif what == "outcomes":
        for game_, (spread_pick, winner), (spread_word, winner_word) in zip(games, PICKS[date][last],
                                                                          OUTCOMES[last]):
            names = {1: game_[1], 2: game_[2]}
            print("|".join(["Y" if spread_pick else "N", names.get(spread_pick, ""), spread_word or "",
                            names[winner], winner_word]))


def main(command, *args):
    if command == "plan":
        plan(*args)
    elif command == "check-players":
        stage, path = args
        report(file_differences(open(path, "rb").read(), players(stage), PARTICIPANT_FIELDS, path))
    elif command == "check-day":
        date, stage, path = args
        report(file_differences(open(path, "rb").read(), day(date, stage), SHEET_FIELDS, path))
    elif command == "check-exchange":
        report(file_differences(open(args[0], "rb").read(), exchange(), SHEET_FIELDS, args[0]))
    elif command == "fill-exchange":
        fill_exchange(args[0])
    elif command == "check-printer":
        check_printer(args[0], args[1:])
    elif command == "fixture":
        fixture(args[0])
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main(*sys.argv[1:])
