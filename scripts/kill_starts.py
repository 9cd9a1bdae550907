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
    """Kills the player so long after it has logged the line. False when it ends, or logs an error, before that."""
    with subprocess.Popen([build / "bin/kavel", "--data", data, "--home", home, "--headless", "--frames", "1200"],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, encoding="utf-8") as player:
        reached = line in next((text for text in player.stdout if line in text or text.startswith("  at ")), "")
        time.sleep(then_wait)
        player.kill()
    return reached


def survives(data, start_from):
    with tempfile.TemporaryDirectory() as home:
        if start_from:
            shutil.copytree(start_from, home, dirs_exist_ok=True)
        # Most of the writing is over within half a second; the rest follows the entry call.
        run_until(data, home, *random.choice([(FIRST_LINE, random.uniform(0, 0.5)), (ENTRY_CALL, random.uniform(0, 0.7))]))
        return run_until(data, home, HOME)


with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    work = pathlib.Path(folder)
    servers = [install(work / "old", sample / "remote"), install(work / "new", publish_update(work))]
    if not run_until(work / "old", work / "warm", HOME):
        sys.exit("The sample does not start.")
    failed = False
    for what, data, start_from in ("a first start", work / "old", None), ("an update", work / "new", work / "warm"):
        good = sum(pool.map(lambda _: survives(data, start_from), range(kills)))
        print(f"{kills} kills during {what}: the next start succeeded {good} times", flush=True)
        failed |= good != kills
sys.exit(failed)
