#!/usr/bin/env python3
"""What the real program costs at the terminal: the time from its start to
the first screen, and the bytes and write calls it sends for the first
screen (a full screen) and for one Down arrow on the game display.

Runs the binary in a pseudo-terminal of 80 x 25 (TERM xterm-256color) in a
fresh pool folder holding a day of two games; the write calls are counted
with strace. Prints one line per figure.

Usage: terminal_figures.py path/to/tolvar"""
import os
import pty
import re
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import fcntl
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from pool_records import blank, game, sheet  # noqa: E402

QUIET = 0.25  # seconds without output that end a screen update


def write_pool(folder):
    games = [game("BEARS", "LIONS", "P", 1, 7, number=1), game("JETS", "GIANTS", "P", 0, 0, number=2)]
    with open(os.path.join(folder, "WEEK1.FB"), "wb") as f:
        f.write(blank(games) + sheet("ADAMS", "ANN", 0, games))


def spawn(argv, folder):
    pid, master = pty.fork()
    if pid == 0:
        os.chdir(folder)
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        env.pop("ESCDELAY", None)
        os.execvpe(argv[0], argv, env)
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    return pid, master


def read_until_quiet(master, limit=10.0):
    """Reads until QUIET seconds pass without output; the time of the last
    byte read (None when nothing came) and the bytes."""
    data = b""
    last = None
    deadline = time.time() + limit
    while time.time() < deadline:
        ready, _, _ = select.select([master], [], [], QUIET)
        if not ready:
            if last is not None:
                break
            continue
        try:
            chunk = os.read(master, 65536)
        except OSError:
            break
        if not chunk:
            break
        data += chunk
        last = time.time()
    return last, data


def stop(pid, master):
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    deadline = time.time() + 5
    while time.time() < deadline:
        try:
            if select.select([master], [], [], 0.05)[0]:
                os.read(master, 65536)
        except OSError:
            pass
        done, _ = os.waitpid(pid, os.WNOHANG)
        if done:
            break
    os.close(master)


def startup_time(binary, folder, runs=5):
    times = []
    for _ in range(runs):
        started = time.time()
        pid, master = spawn([binary], folder)
        last, data = read_until_quiet(master)
        stop(pid, master)
        if last is None or b"TOLVAR" not in data:
            raise SystemExit("terminal_figures: the program drew no first screen")
        times.append(last - started)
    return statistics.median(times)


WRITE = re.compile(r"^\d+\s+(\d+\.\d+)\s+write\(1,.*\)\s+=\s+(\d+)")


def writes_between(log, start, end):
    calls = 0
    total = 0
    for line in log:
        m = WRITE.match(line)
        if m and start <= float(m.group(1)) <= end:
            calls += 1
            total += int(m.group(2))
    return calls, total


def write_figures(binary, folder):
    log_path = os.path.join(folder, "strace.log")
    strace = shutil.which("strace")
    if strace is None:
        raise SystemExit("terminal_figures: strace is needed to count the write calls")
    started = time.time()
    pid, master = spawn([strace, "-f", "-qq", "-ttt", "-s", "0", "-e", "trace=write", "-e", "signal=none",
                         "-o", log_path, binary], folder)
    first_end, _ = read_until_quiet(master)
    # Through the start-up pages to the main menu, then the blank of WEEK1
    # on the game display (Review, Blank, the date).
    for _ in range(6):
        os.write(master, b" ")
        read_until_quiet(master)
    for keys in (b"R", b"B", b"WEEK1\r"):
        os.write(master, keys)
        read_until_quiet(master)
    down_start = time.time()
    os.write(master, b"\x1bOB")  # Down in the keypad mode the program turns on
    down_end, data = read_until_quiet(master)
    stop(pid, master)
    with open(log_path) as f:
        log = f.readlines()
    if down_end is None:
        raise SystemExit("terminal_figures: nothing was drawn for the Down arrow")
    return writes_between(log, started, first_end), writes_between(log, down_start, down_end)


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    binary = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="tolvar-terminal-")
    try:
        write_pool(folder)
        start = startup_time(binary, folder)
        (full_calls, full_bytes), (down_calls, down_bytes) = write_figures(binary, folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print(f"{'start-up to the first screen':<32}{start * 1000:10.1f} ms")
    print(f"{'first screen (full screen)':<32}{full_bytes:10d} bytes {full_calls:6d} write calls")
    print(f"{'one Down on the game display':<32}{down_bytes:10d} bytes {down_calls:6d} write calls")


if __name__ == "__main__":
    main()
