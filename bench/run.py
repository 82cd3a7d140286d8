#!/usr/bin/env python3
"""Times Quorvel beside the tools people use instead and beside the least a program can do.

Run through bench/run.sh, which builds everything and sets up Wine. It reports, as the
median of several rounds with the commands alternating:
- for each folder size, the command-line run with and without sizes beside dir, the limit
  program (one fast listing, names and sizes written unsorted in one write) and the Linux
  tools, with the wall time and the peak memory of each;
- the start of a run: a folder of three files beside a bare windowed program, and the same
  run started from a current directory of 100,000 files;
- the folder of a million names of 240 characters beside the limit program;
- the window on the larger folders, every path a user takes: started in the folder, and
  the folder opened from its parent (then scrolling, the size box, leaving for a small
  folder, and the peak memory), each run alternating with the run it is compared with;
- a close while the largest list is made beside a minimal window program's close, in
  Wine's virtual desktop and without a window manager.
"""

import argparse
import contextlib
import datetime
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MIB = 2 ** 20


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


def program(build, name):
    return os.path.join(build, "win", "bench", name) if name != "Quorvel.exe" else os.path.join(build, "win", name)


def commands(build, folder, out):
    quorvel, limit = program(build, "Quorvel.exe"), program(build, "limit.exe")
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


def rounds_of(runs, rounds, cwd):
    """Each named command run `rounds` times, the commands alternating: name -> samples."""
    results = {name: [] for name in runs}
    for round_ in range(rounds):
        for name, (command, stdout, limit) in runs.items():
            if limit and round_ > 0:
                continue
            results[name].append(run(command, cwd, stdout, limit))
    return results


def median(samples, field=0):
    return statistics.median(s[field] for s in samples)


def peak(samples):
    return max(s[1] for s in samples)


def seconds(value):
    return f"> {SLOW_LIMIT}" if value == float("inf") else f"{value:.3f}"


def table(results):
    lines = ["| command | median s | min s | max s | peak MiB |", "|---|---|---|---|---|"]
    for name, samples in results.items():
        times = [s[0] for s in samples]
        lines.append(f"| {name} | {seconds(median(samples))} | {seconds(min(times))} | {seconds(max(times))} | "
                     f"{peak(samples):.0f} |")
    return lines


def folder_sizes(build, data, count, rounds, start):
    folder, out = os.path.join(data, f"files-{count}"), os.path.join(data, "out.txt")
    runs = {name: (command, stdout, SLOW_LIMIT if name in SLOW and count >= SLOW_FROM else None)
            for name, (command, stdout) in commands(build, folder, out).items()}
    results = rounds_of(runs, rounds, start)
    run(runs["Quorvel (sizes)"][0], start)
    list_size = os.path.getsize(out)
    quorvel, limit = median(results["Quorvel (sizes)"]), median(results["limit program"])
    bound = peak(results["limit program"]) + 1.5 * list_size / MIB
    lines = [f"**{count:,} files** (list text {list_size / MIB:.1f} MiB)", ""] + table(results) + [
        "", f"Quorvel / limit: {quorvel / limit:.2f} (sizes), {median(results['Quorvel n']) / limit:.2f} (n). "
            f"Quorvel / dir: {quorvel / median(results['dir']):.2f} (sizes against dir), "
            f"{median(results['Quorvel n']) / median(results['dir /b']):.2f} (n against dir /b). "
            f"Peak memory {peak(results['Quorvel (sizes)']):.0f} MiB against a bound of the limit program's peak "
            f"+ 1.5 x list text = {bound:.0f} MiB. Per file {quorvel / count * 1e6:.2f} µs.", ""]
    return lines, quorvel / count * 1e6


def start_up(build, data, rounds, start):
    """A run on the three files of the start folder beside a bare windowed program: writing
    a new file, and over the file of the run before; and started from a current directory
    of 100,000 files."""
    out, new = os.path.join(data, "out.txt"), os.path.join(data, "new-out.txt")
    quorvel = ["wine", program(build, "Quorvel.exe"), windows_path(start)]
    bare = ["wine", program(build, "bare_windowed.exe")]
    fresh = ["sh", "-c", 'rm -f "$0" && exec "$@"', new]  # the file is gone when the program starts
    many = os.path.join(data, "files-100000")
    runs = {
        "Quorvel, 3 files, a new file": (fresh + quorvel + [windows_path(new)], None, None),
        "bare windowed program, a new file": (fresh + bare + [windows_path(new)], None, None),
        "Quorvel, 3 files, over the last file": (quorvel + [windows_path(out)], None, None),
        "bare windowed program, over the last file": (bare + [windows_path(out)], None, None),
        "the same importing the window libraries": (
            ["wine", program(build, "bare_windowed_libraries.exe"), windows_path(out)], None, None),
    }
    results = rounds_of(runs, rounds, start)
    moved = {"Quorvel, 3 files, over the last file, from 100,000 files": (quorvel + [windows_path(out)], None, None),
             "bare windowed program, from 100,000 files": (bare + [windows_path(out)], None, None)}
    results.update(rounds_of(moved, rounds, many))
    ratio = lambda a, b: median(results[a]) / median(results[b])
    return ["**Start**: the run on a folder of 3 files beside a windowed program that only writes one small file "
            "(with Quorvel's import table, and with the libraries of the windows imported as well), writing a new "
            "file and writing over the last one, started from that folder and from one of 100,000 files", ""] + \
        table(results) + [
        "", f"Quorvel / bare windowed program: {ratio('Quorvel, 3 files, a new file', 'bare windowed program, a new file'):.2f} "
            f"to a new file, {ratio('Quorvel, 3 files, over the last file', 'bare windowed program, over the last file'):.2f} "
            f"over the last file (under Wine a save over a file writes it in place after a copy of its old "
            f"content, both flushed to disk). "
            f"From a current directory of 100,000 files against 3 files: Quorvel "
            f"{ratio('Quorvel, 3 files, over the last file, from 100,000 files', 'Quorvel, 3 files, over the last file'):.2f}, "
            f"the bare program {ratio('bare windowed program, from 100,000 files', 'bare windowed program, over the last file'):.2f}.",
        ""]


def long_names(build, data, rounds, start):
    folder, out = os.path.join(data, "long-1000000"), os.path.join(data, "out.txt")
    if not os.path.isdir(folder):
        return []
    every = commands(build, folder, out)
    runs = {name: (every[name][0], None, None) for name in ("Quorvel (sizes)", "limit program")}
    results = rounds_of(runs, rounds, start)
    run(runs["Quorvel (sizes)"][0], start)
    list_size = os.path.getsize(out)
    bound = peak(results["limit program"]) + 1.5 * list_size / MIB
    return [f"**1,000,000 names of 240 characters** (list text {list_size / MIB:.1f} MiB)", ""] + table(results) + [
        "", f"Quorvel / limit: {median(results['Quorvel (sizes)']) / median(results['limit program']):.2f}. "
            f"Peak memory {peak(results['Quorvel (sizes)']):.0f} MiB against a bound of the limit program's peak "
            f"+ 1.5 x list text = {bound:.0f} MiB.", ""]


def gui(build, *arguments):
    """One run of the window driver: name -> figure, as gui_window prints them."""
    env = dict(os.environ, QUORVEL_EXE=windows_path(program(build, "Quorvel.exe")))
    done = subprocess.run(["wine", program(build, "gui_window.exe"), *arguments], env=env, capture_output=True,
                          text=True, stdin=subprocess.DEVNULL)
    if done.returncode != 0:
        raise RuntimeError(f"gui_window {arguments[0]} ended with {done.returncode}")
    output = done.stdout.split()
    return {output[i]: float(output[i + 1]) for i in range(0, len(output), 2)}


def spread(values, unit="s", scale=1.0, digits=3):
    if not values:
        return "none (quicker than the first report)"
    values = [v * scale for v in values]
    unit = f" {unit}" if unit else ""
    return (f"{statistics.median(values):.{digits}f}{unit} ({min(values):.{digits}f} to "
            f"{max(values):.{digits}f})")


def restart_wine():
    subprocess.run(["wineserver", "-k"], stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"])
    subprocess.Popen(["wineserver", "-p"], stderr=subprocess.DEVNULL)
    subprocess.run(["wine", "cmd", "/c", "exit"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   stdin=subprocess.DEVNULL)


@contextlib.contextmanager
def without_window_manager():
    """Wine without its virtual desktop, on a display where no window manager runs: there
    every shown window that is hidden waits two seconds for a window manager to withdraw it."""
    key = r"HKCU\Software\Wine\Explorer"
    quiet = dict(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
    subprocess.run(["wine", "reg", "delete", key, "/v", "Desktop", "/f"], **quiet)
    restart_wine()
    try:
        yield
    finally:
        subprocess.run(["wine", "reg", "add", key, "/v", "Desktop", "/d", "Default", "/f"], **quiet)
        restart_wine()


def close_lines(build, data, count, rounds):
    """Closing the window while the list is made, beside a program that only shows a window,
    alternating, in Wine's virtual desktop and without a window manager."""
    w_folder = windows_path(os.path.join(data, f"files-{count}"))
    bare = windows_path(program(build, "bare_window.exe"))
    def rounds_here():
        times = {"bare": [], "quorvel": [], "during": 0}
        for _ in range(rounds):
            times["bare"].append(gui(build, "close-bare", bare)["close"])
            closed = gui(build, "close", w_folder)
            times["quorvel"].append(closed["close"])
            times["during"] += int(closed["while-listing"])
        return times
    inside = rounds_here()
    with without_window_manager():
        outside = rounds_here()
    return [f"**Closing the window while the list of {count:,} files is made** (rounds: {rounds}, alternating; "
            f"median (least to most)): the process gone {spread(inside['quorvel'])} after the close request, "
            f"against {spread(inside['bare'])} for a program that only shows a window; without a window manager "
            f"(Wine without its virtual desktop) {spread(outside['quorvel'])} against {spread(outside['bare'])}. "
            f"Closes that came while the list was being made: {inside['during'] + outside['during']} of {2 * rounds}.",
            ""]


def write_alone(build, listed, target):
    """The command-line run's write of a list, timed alone in its process."""
    done = subprocess.run(["wine", program(build, "save_list.exe"), windows_path(listed), windows_path(target)],
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"save_list ended with {done.returncode}")
    return float(done.stdout.split()[1])


def window_lines(build, data, count, rounds, start):
    """The window on the folder, every path a user takes, each run alternating with the
    command-line run it is compared with: started with the folder as the current folder,
    and the folder opened from its parent's entry (then scrolling, the size box, leaving)."""
    folder, out = os.path.join(data, f"files-{count}"), os.path.join(data, "out.txt")
    w_folder = windows_path(folder)
    cli = ["wine", program(build, "Quorvel.exe"), w_folder, windows_path(out)]
    figures = {}
    def add(name, value):
        figures.setdefault(name, []).append(value)
    for _ in range(rounds):
        add("cli in folder", run(cli, folder)[0])
        for name, value in gui(build, "start", w_folder, str(count)).items():
            add("start " + name, value)
        add("cli", run(cli, start)[0])
        for name, value in gui(build, "open", windows_path(data), f"files-{count}", str(count)).items():
            add("open " + name, value)
        for name, value in gui(build, "replace", w_folder).items():
            add("replace " + name, value)
        for name, value in gui(build, "replace-opening", w_folder).items():
            add("replace-opening " + name, value)
        for name, value in gui(build, "save", w_folder, str(count)).items():
            add("save " + name, value)
        add("cli write", write_alone(build, out, os.path.join(folder, "FileList.txt")))
    f = figures
    ratio = lambda a, b: [x / y for x, y in zip(f[a], f[b])]
    return [f"**Window, {count:,} files** (rounds: {rounds}, each figure beside the run it is compared with; "
            f"median (least to most))", "",
            f"- Started with the folder as its current folder: the window visible {spread(f['start visible'])} "
            f"after the start; the first progress painted {spread(f.get('start progress', []))} after that; the list shown "
            f"{spread(f['start listed'])} after the start, against {spread(f['cli in folder'])} for the "
            f"command-line run started in the folder (ratio {spread(ratio('start listed', 'cli in folder'), '')}); "
            f"the longest the window left a message unanswered {spread(f['start unanswered'])}.",
            f"- Opened from its parent's entry: the first progress painted {spread(f.get('open progress', []))} after the "
            f"double click; the list shown {spread(f['open open'])} after it, against {spread(f['cli'])} for the "
            f"command-line run from a folder of 3 files (ratio {spread(ratio('open open', 'cli'), '')}); the "
            f"longest message unanswered {spread(f['open unanswered'])}; the slowest of 46 scroll requests "
            f"{spread(f['open scroll'], 'ms', 1000, 1)}; the size box ticked, the first progress painted "
            f"{spread(f.get('open tick-progress', []))} after the click, the sizes back after "
            f"{spread(f['open tick'])} (ratio {spread(ratio('open tick', 'cli'), '')} to the command-line run), "
            f"the longest message unanswered meanwhile {spread(f['open tick-unanswered'])}; leaving for an empty "
            f"subfolder {spread(f['open leave'])}; peak memory {spread(f['open peak'], 'MiB', 1, 0)}.",
            f"- Started with the folder as its current folder, the level above opened from the keyboard while the "
            f"list is made: once the system hands the entries over, its list shown {spread(f['replace replace'])} "
            f"after Enter (the longest message unanswered from the start {spread(f['replace unanswered'])}); while "
            f"the system still opens the listing, {spread(f['replace-opening replace'])} (Wine holds every other "
            f"folder read of the process until that opening ends).",
            f"- Saved from the window into the listed folder as FileList.txt: the dialog taking keys "
            f"{spread(f['save dialog'])} after the click on Save; the dialog gone {spread(f['save dialog-close'])} "
            f"after Enter (the system checks the name typed, on the window's thread: the longest message unanswered "
            f"{spread(f['save dialog-unanswered'])}); then the list written {spread(f['save save'])} (the program "
            f"closed once the file has its length, a close waiting for the save), against {spread(f['cli write'])} "
            f"for the command-line run's write of the same list to the same file, alone in its process (ratio "
            f"{spread(ratio('save save', 'cli write'), '')}); the longest message unanswered during the save "
            f"{spread(f['save save-unanswered'])}.", ""]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--sizes", default="10000,100000,1000000")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--window", default="100000,1000000", help="folder sizes for the window's figures")
    parser.add_argument("--output", required=True)
    parser.add_argument("--readme", help="README to show the table in, between its bench markers")
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]
    window_sizes = [int(s) for s in args.window.split(",") if s and int(s) in sizes]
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
        section, per_file[count] = folder_sizes(args.build, args.data, count, args.rounds, start)
        lines += section
    if len(sizes) > 1:
        lines += ["Time per file, Quorvel with sizes: " +
                  ", ".join(f"{c:,}: {per_file[c]:.2f} µs" for c in sizes) +
                  f"; largest against the one before: {per_file[sizes[-1]] / per_file[sizes[-2]]:.2f}.", ""]
    if 100000 in sizes:
        lines += start_up(args.build, args.data, args.rounds, start)
    if 1000000 in sizes:
        lines += long_names(args.build, args.data, max(2, args.rounds // 2), start)
    for count in window_sizes:
        lines += window_lines(args.build, args.data, count, args.rounds, start)
    if window_sizes:
        lines += close_lines(args.build, args.data, window_sizes[-1], args.rounds)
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
