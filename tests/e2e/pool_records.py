"""The pool's records as tolvar stores them, built byte by byte for the
end-to-end tests: participants of 116 bytes, game sheets of 2023 bytes (a
43-byte header and 20 game slots of 99 bytes). Strings are a length byte and
their blank-filled characters; integers are 16-bit little-endian; scores and
spreads are 6-byte reals."""
import math
import struct

PARTICIPANT = 116
SHEET = 2023
SLOT = 99
GAMES_AT = 43


def pstr(n, text):
    raw = text.encode("ascii")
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


def participant(last, first):
    record = bytes([1]) + pstr(7, "VASKORN") + pstr(15, last) + pstr(10, first)
    record += pstr(25, " ") + pstr(25, " ") + bytes(16) + bytes(12)
    assert len(record) == PARTICIPANT
    return record


def name_at(record, offset):
    """The string whose length byte stands at `offset`."""
    return record[offset + 1 : offset + 1 + record[offset]].decode("ascii")
