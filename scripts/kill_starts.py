"""kill_starts.py BUILD KILLS JOBS: the first half of scripts/faults."""

import concurrent.futures
import json
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile
import time

build, kills, jobs = pathlib.Path(sys.argv[1]).resolve(), int(sys.argv[2]), int(sys.argv[3])
sample = build / "sample"
FIRST_LINE, ENTRY_CALL, HOME = "Bootstrap.Init", "call_hotfix_dll", "Sample: showing home"


def publish_update(work):
    """Every bundle changes, and grows so that a kill is likely to meet a download."""
    shutil.copytree(sample / "remote", work / "update")
    for name, source in {"main": "staged/main", "db": "staged/db", "assembly": "assembly"}.items():
        content = shutil.copytree(sample / source, work / name)
        for folder in {file.parent for file in content.rglob("*") if file.is_file()}:
            (folder / "padding.bytes").write_bytes(os.urandom(2 << 20))
        subprocess.run([build / "bin/kavel-pack", "package", "--name", name, "--version", "update", "--content", content,
                        "--out", work / "update"], check=True)
    return work / "update"


def install(data, remote):
    """Makes a data folder for a server of its own, which ends with this process."""
    server = subprocess.Popen([build / "bin/kavel-sample-server", remote], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    shutil.copytree(sample / "data", data)
    (data / "cfg.txt").write_text(json.dumps({"platform_url": server.stdout.readline().decode().strip()}))
    return server


def run_until(data, home, line, then_wait=0.0):
    """Kills the player so long after it has logged the line. Gives None then; else, when it ends or logs an error
    before that, why: the error line, or the last line that it wrote."""
    with subprocess.Popen([build / "bin/kavel", "--data", data, "--home", home, "--headless", "--frames", "1200"],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, encoding="utf-8") as player:
        why, last = None, ""
        for text in player.stdout:
            if line in text:
                break
            if text.startswith("  at "):  # An error's stack trace follows its line.
                why = f"it logged the error {last.strip()!r}"
                break
            last = text
        else:
            why = f"it ended with {player.wait()} after the line {last.strip()!r}"
        time.sleep(then_wait)
        player.kill()
    return why


def survives(data, start_from):
    """None when the start after a kill reaches the home screen, else what happened."""
    with tempfile.TemporaryDirectory() as home:
        if start_from:
            shutil.copytree(start_from, home, dirs_exist_ok=True)
        # Most of the writing is over within half a second; the rest follows the entry call.
        line, wait = random.choice([(FIRST_LINE, random.uniform(0, 0.5)), (ENTRY_CALL, random.uniform(0, 0.7))])
        run_until(data, home, line, wait)
        why = run_until(data, home, HOME)
        return why and f"killed {wait:.2f} s after {line!r}, the next start failed: {why}"


with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    work = pathlib.Path(folder)
    servers = [install(work / "old", sample / "remote"), install(work / "new", publish_update(work))]
    if why := run_until(work / "old", work / "warm", HOME):
        sys.exit(f"The sample does not start: {why}")
    failed = False
    for what, data, start_from in ("a first start", work / "old", None), ("an update", work / "new", work / "warm"):
        failures = [why for why in pool.map(lambda _: survives(data, start_from), range(kills)) if why]
        print(f"{kills} kills during {what}: the next start succeeded {kills - len(failures)} times", flush=True)
        for why in failures:
            print(f"  {why}", flush=True)
        failed |= bool(failures)
sys.exit(failed)
