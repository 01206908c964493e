"""The pool's records as tolvar stores them, built byte by byte for the
end-to-end tests: participants of 116 bytes, game sheets of 2023 bytes (a
43-byte header and 20 game slots of 99 bytes). Strings are a length byte and
their blank-filled characters (code page 437); integers are 16-bit
little-endian; scores and spreads are 6-byte reals. At the end, a reader that
takes a record apart field by field and names the fields in which a file
differs from the records it should hold."""
import math
import struct

PARTICIPANT = 116
SHEET = 2023
SLOT = 99
GAMES_AT = 43


def pstr(n, text):
    """A string in code page 437, the character set of the records."""
    raw = text.encode("cp437")
    assert len(raw) <= n
    return bytes([len(raw)]) + raw + b" " * (n - len(raw))


def real6(value):
    """Byte 0 the exponent biased by 129, then 39 fraction bits and the sign."""
    if value == 0:
        return bytes(6)
    mantissa, exponent = math.frexp(abs(value))  # value = m * 2^e, 0.5 <= m < 1
    fraction = round((2 * mantissa - 1) * 2**39)
    body = bytearray(fraction.to_bytes(5, "little"))
    if value < 0:
        body[4] |= 0x80
    return bytes([exponent + 128]) + bytes(body)


def game(team1=" ", team2=" ", kind=" ", favorite=0, spread=0, score1=0, score2=0, scored=False,
         winner=0, spread_pick=0, number=0):
    """One game slot; `number` k gives the team numbers 2k - 1 and 2k, and a
    winner or spread pick marks the game picked."""
    slot = pstr(25, team1) + pstr(25, team2)
    slot += real6(score1) + real6(score2) + real6(0) + real6(0) + real6(spread) + real6(0)
    picked = 1 if winner or spread_pick else 0
    slot += bytes([1 if spread_pick else 0, 0, picked, 1 if scored else 0, favorite, winner, spread_pick,
                   2 * number - 1 if number else 0, 2 * number if number else 0])
    slot += kind.encode() + b" "
    assert len(slot) == SLOT
    return slot


def sheet(last, first, index, games):
    """A game sheet holding `games` (slot bytes) and blank slots after them."""
    record = bytes([0, 0]) + pstr(7, "VASKORN") + struct.pack("<hh", len(games), 0)
    record += pstr(15, last) + pstr(10, first) + struct.pack("<h", index)
    record += b"".join(games) + b"".join(game() for _ in range(20 - len(games)))
    assert len(record) == SHEET
    return record


def blank(games):
    return sheet("B_L_A_N_K", " ", 32000, games)


def participant(last, first, extra1=" ", extra2=" ", totals=(0,) * 8, active=True):
    """`totals`: the eight hit and miss totals in record order (college
    spread hits, misses, college absolute hits, misses, then the same for
    the pros)."""
    record = bytes([1 if active else 0]) + pstr(7, "VASKORN") + pstr(15, last) + pstr(10, first)
    record += pstr(25, extra1) + pstr(25, extra2) + struct.pack("<8h", *totals) + bytes(12)
    assert len(record) == PARTICIPANT
    return record


def write_pool(folder, people, games, day="WEEK1.FB"):
    """players.fb with `people` (last, first) and the day file `day`: the
    blank of `games` and a sheet without picks for each of them."""
    with open(f"{folder}/players.fb", "wb") as f:
        for last, first in people:
            f.write(participant(last, first))
    with open(f"{folder}/{day}", "wb") as f:
        f.write(blank(games))
        for i, (last, first) in enumerate(people):
            f.write(sheet(last, first, i, games))


def set_picks(data, at, picks):
    """Marks games 1, 2, ... of the sheet starting at byte `at` of `data`
    picked as `picks` gives them: (spread picked, spread pick, winner)."""
    for g, (spread_picked, spread_pick, winner) in enumerate(picks):
        slot = at + 43 + SLOT * g
        data[slot + 88] = spread_picked
        data[slot + 90] = 1  # GamePicked
        data[slot + 93] = winner
        data[slot + 94] = spread_pick


def name_at(record, offset):
    """The string whose length byte stands at `offset`."""
    return record[offset + 1 : offset + 1 + record[offset]].decode("cp437")


# ---- The reader: a record taken apart field by field, to compare a file
# the program wrote with the bytes the formats call for and to name the
# first field that differs.

def real6_value(raw):
    """The number six stored bytes stand for."""
    if raw[0] == 0:
        return 0.0
    fraction = int.from_bytes(raw[1:5] + bytes([raw[5] & 0x7F]), "little")
    sign = -1 if raw[5] & 0x80 else 1
    return sign * (1 + fraction / 2**39) * 2.0 ** (raw[0] - 129)


# (name, offset, width, kind): "str" a string whose every byte counts,
# "name" a string whose bytes after its length are not defined (team names),
# "int" a 16-bit integer, "real" a Real6, "byte" and "char" one byte.
PARTICIPANT_FIELDS = [
    ("Active", 0, 1, "byte"), ("Tag", 1, 8, "str"), ("LastName", 9, 16, "str"),
    ("FirstName", 25, 11, "str"), ("ExtraInfo1", 36, 26, "str"), ("ExtraInfo2", 62, 26, "str"),
    ("CollegeSpreadHits", 88, 2, "int"), ("CollegeSpreadMisses", 90, 2, "int"),
    ("CollegeAbsoluteHits", 92, 2, "int"), ("CollegeAbsoluteMisses", 94, 2, "int"),
    ("ProSpreadHits", 96, 2, "int"), ("ProSpreadMisses", 98, 2, "int"),
    ("ProAbsoluteHits", 100, 2, "int"), ("ProAbsoluteMisses", 102, 2, "int"),
    ("Reserved", 104, 12, "bytes"),
]
SHEET_HEADER_FIELDS = [
    ("reserved byte 0", 0, 1, "byte"), ("reserved byte 1", 1, 1, "byte"), ("Tag", 2, 8, "str"),
    ("GameCount", 10, 2, "int"), ("reserved integer", 12, 2, "int"), ("OwnerLastName", 14, 16, "str"),
    ("OwnerFirstName", 30, 11, "str"), ("OwnerIndex", 41, 2, "int"),
]
SLOT_FIELDS = [
    ("Team1Name", 0, 26, "name"), ("Team2Name", 26, 26, "name"), ("Team1Score", 52, 6, "real"),
    ("Team2Score", 58, 6, "real"), ("SpreadStake", 64, 6, "real"), ("OverUnderStake", 70, 6, "real"),
    ("PointSpread", 76, 6, "real"), ("OverUnderLine", 82, 6, "real"), ("SpreadPicked", 88, 1, "byte"),
    ("OverUnderPicked", 89, 1, "byte"), ("GamePicked", 90, 1, "byte"), ("ScoreEntered", 91, 1, "byte"),
    ("Favorite", 92, 1, "byte"), ("WinnerPick", 93, 1, "byte"), ("SpreadPick", 94, 1, "byte"),
    ("Team1Number", 95, 1, "byte"), ("Team2Number", 96, 1, "byte"), ("GameKind", 97, 1, "char"),
    ("OverUnderPick", 98, 1, "char"),
]
SHEET_FIELDS = SHEET_HEADER_FIELDS + [
    (f"game {k + 1} {name}", GAMES_AT + SLOT * k + offset, width, kind)
    for k in range(20) for name, offset, width, kind in SLOT_FIELDS
]
assert sum(width for _, _, width, _ in PARTICIPANT_FIELDS) == PARTICIPANT
assert sum(width for _, _, width, _ in SHEET_FIELDS) == SHEET


def field_text(raw, kind):
    """A field's bytes as a reader of a message wants to see them."""
    if kind in ("str", "name"):
        return repr(raw[1 : 1 + raw[0]].decode("cp437")) + f" (length {raw[0]}, bytes {raw.hex(' ')})"
    if kind == "int":
        return str(struct.unpack("<h", raw)[0])
    if kind == "real":
        return f"{real6_value(raw):g} ({raw.hex(' ')})"
    return raw.hex(" ")


def field_differences(got, want, fields):
    """The fields in which two records differ, as messages. The bytes of a
    "name" field after its length are not compared."""
    found = []
    for name, offset, width, kind in fields:
        a, b = got[offset : offset + width], want[offset : offset + width]
        if kind == "name":
            a, b = a[: 1 + min(a[0], width - 1)], b[: 1 + b[0]]
        if a != b:
            found.append(f"{name}: expected {field_text(b, kind)}, found {field_text(a, kind)}")
    return found


def file_differences(data, records, fields, label):
    """Compares a file with the records it should hold, in order."""
    size = sum(width for _, _, width, _ in fields)
    problems = []
    if len(data) != size * len(records):
        problems.append(f"{label}: {len(data)} bytes, expected {len(records)} records of {size}")
    for n, want in enumerate(records):
        got = data[n * size : (n + 1) * size]
        if len(got) < size:
            break
        problems += [f"{label} record {n}: {d}" for d in field_differences(got, want, fields)]
    return problems
