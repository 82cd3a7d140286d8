#!/usr/bin/env python3
"""Times Quorvel beside the tools people use instead and beside the least a program can do.

Run through bench/run.sh, which builds everything and sets up Wine. For each folder size it
runs the commands in turn, several rounds, and reports the median wall time, the peak
memory of each process, and the ratios that the targets are about.
"""

import argparse
import datetime
import os
import resource
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def run(command, cwd, stdout=None, limit=None):
    """Wall time in seconds and peak memory in MiB of one run of the command; a run that
    passes the time limit is stopped and counts as infinitely long."""
    out = open(stdout, "w") if stdout else subprocess.DEVNULL
    start = time.perf_counter()
    process = subprocess.Popen(command, cwd=cwd, stdout=out, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
    while limit:
        pid, status, usage = os.wait4(process.pid, os.WNOHANG)
        if pid:
            break
        if time.perf_counter() - start > limit:
            process.kill()
            os.wait4(process.pid, 0)
            if stdout:
                out.close()
            return float("inf"), float("nan")
        time.sleep(0.5)
    else:
        _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if stdout:
        out.close()
    if process.returncode != 0:
        raise RuntimeError(f"{command[:3]} ended with {process.returncode}")
    return elapsed, usage.ru_maxrss / 1024


def commands(build, folder, out):
    quorvel = os.path.join(build, "win", "Quorvel.exe")
    limit = os.path.join(build, "win", "bench", "limit.exe")
    w_folder, w_out = windows_path(folder), windows_path(out)
    return {
        "Quorvel (sizes)": (["wine", quorvel, w_folder, w_out], None),
        "Quorvel n": (["wine", quorvel, w_folder, w_out, "n"], None),
        "dir": (["wine", "cmd", "/c", "dir", "/a-d-h-s", "/on", w_folder, ">", w_out], None),
        "dir /b": (["wine", "cmd", "/c", "dir", "/b", "/a-d-h-s", "/on", w_folder, ">", w_out], None),
        "limit program": (["wine", limit, w_folder, w_out], None),
        "ls -f (Linux)": (["ls", "-f", folder], out),
        "find -printf (Linux)": (["find", folder, "-maxdepth", "1", "-printf", "%f %s\\n"], out),
    }


# Wine's dir takes time that grows with the square of the folder's size: on the largest
# folders it runs once, and is stopped after ten minutes.
SLOW = ("dir", "dir /b")
SLOW_FROM = 1_000_000
SLOW_LIMIT = 600


def measure(build, data, count, rounds, start):
    folder = os.path.join(data, f"files-{count}")
    out = os.path.join(data, "out.txt")
    results = {name: [] for name in commands(build, folder, out)}
    list_size = 0
    for round_ in range(rounds):
        for name, (command, stdout) in commands(build, folder, out).items():
            slow = name in SLOW and count >= SLOW_FROM
            if slow and round_ > 0:
                continue
            results[name].append(run(command, start, stdout, SLOW_LIMIT if slow else None))
            if name == "Quorvel (sizes)":
                list_size = os.path.getsize(out)
    return results, list_size


def seconds(value):
    return f"> {SLOW_LIMIT}" if value == float("inf") else f"{value:.3f}"


def median(samples, field):
    return statistics.median(s[field] for s in samples)


def gui(build, data, count):
    env = dict(os.environ, QUORVEL_EXE=windows_path(os.path.join(build, "win", "Quorvel.exe")))
    driver = os.path.join(build, "win", "bench", "gui_open_folder.exe")
    output = subprocess.run(["wine", driver, windows_path(data), f"files-{count}", str(count)], env=env,
                            capture_output=True, text=True, stdin=subprocess.DEVNULL, check=True).stdout.split()
    return float(output[1]), float(output[3])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--sizes", default="10000,100000,1000000")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--gui", type=int, default=100000, help="folder size for the window's figure; 0: none")
    parser.add_argument("--output", required=True)
    parser.add_argument("--readme", help="README to show the table in, between its bench markers")
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]
    start = os.path.join(args.data, "start")
    os.makedirs(start, exist_ok=True)
    for name in ("a.txt", "b.txt", "c.txt"):
        open(os.path.join(start, name), "w").close()

    lines = [f"Measured {datetime.date.today().isoformat()} on {os.cpu_count()} cores, Wine "
             f"{subprocess.run(['wine', '--version'], capture_output=True, text=True).stdout.strip()}; "
             f"median of {args.rounds} rounds, commands alternating, started from a folder of 3 files "
             f"(dir: one round from {SLOW_FROM:,} files, stopped after {SLOW_LIMIT} s).", ""]
    per_file = {}
    for count in sizes:
        results, list_size = measure(args.build, args.data, count, args.rounds, start)
        quorvel, limit = median(results["Quorvel (sizes)"], 0), median(results["limit program"], 0)
        per_file[count] = quorvel / count * 1e6
        lines += [f"**{count:,} files** (list text {list_size / 2**20:.1f} MiB)", "",
                  "| command | median s | min s | max s | peak MiB |", "|---|---|---|---|---|"]
        for name, samples in results.items():
            times = [s[0] for s in samples]
            lines.append(f"| {name} | {seconds(median(samples, 0))} | {seconds(min(times))} | "
                         f"{seconds(max(times))} | {max(s[1] for s in samples):.0f} |")
        peak = max(s[1] for s in results["Quorvel (sizes)"])
        lines += ["", f"Quorvel / limit: {quorvel / limit:.2f} (sizes), "
                      f"{median(results['Quorvel n'], 0) / limit:.2f} (n). "
                      f"Quorvel / dir: {quorvel / median(results['dir'], 0):.2f} (sizes against dir), "
                      f"{median(results['Quorvel n'], 0) / median(results['dir /b'], 0):.2f} (n against dir /b). "
                      f"Peak memory {peak:.0f} MiB against a bound of 3 x list text + 40 MiB = "
                      f"{3 * list_size / 2**20 + 40:.0f} MiB. Per file {per_file[count]:.2f} µs.", ""]
    if len(sizes) > 1:
        lines += ["Time per file, Quorvel with sizes: " +
                  ", ".join(f"{c:,}: {per_file[c]:.2f} µs" for c in sizes) +
                  f"; largest against the one before: {per_file[sizes[-1]] / per_file[sizes[-2]]:.2f}.", ""]
    if args.gui:
        shown, scroll = gui(args.build, args.data, args.gui)
        cli = statistics.median(run(commands(args.build, os.path.join(args.data, f"files-{args.gui}"),
                                             os.path.join(args.data, "out.txt"))["Quorvel (sizes)"][0], start)[0]
                                for _ in range(3))
        lines += [f"**Window, {args.gui:,} files**: from opening the folder in the folder view to the panel "
                  f"holding the whole list {shown:.3f} s; the command-line run on the same folder {cli:.3f} s "
                  f"(ratio {shown / cli:.2f}); 20 pages down, to the end and back to the top {scroll:.3f} s.", ""]
    report = "\n".join(lines)
    with open(args.output, "w") as f:
        f.write(report + "\n")
    if args.readme:
        with open(args.readme) as f:
            text = f.read()
        start_mark, end_mark = "<!-- bench:start -->", "<!-- bench:end -->"
        head, rest = text.split(start_mark)
        with open(args.readme, "w") as f:
            f.write(head + start_mark + "\n" + report + "\n" + end_mark + rest.split(end_mark)[1])
    print(report)


if __name__ == "__main__":
    sys.exit(main())
