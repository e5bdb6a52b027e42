#!/usr/bin/env python3
"""scripts/play.sh as a newcomer runs it: from any folder, with a script path relative to that
folder, and with only the script's output on standard output, so that
`scripts/play.sh examples/basic.qs | diff - examples/basic.expected` holds on the first run too.

The script runs in a copy of the repository's scripts whose installer and cmake are stand-ins
that chatter on standard output, as apt and a first build do; the `qurvel` they "build" is the
real one.

usage: play_script_test.py QURVEL REPOSITORY
"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile


def write(path, text, executable=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    if executable:
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    qurvel, repository = os.path.abspath(argv[0]), os.path.abspath(argv[1])
    failures = []
    with tempfile.TemporaryDirectory(prefix="qurvel-play-") as top:
        repo = os.path.join(top, "repo")
        shutil.copy(os.path.join(repository, "scripts", "play.sh"),
                    os.path.join(top, "play.sh"))
        write(os.path.join(repo, "scripts", "play.sh"),
              open(os.path.join(top, "play.sh")).read(), executable=True)
        shutil.copytree(os.path.join(repository, "examples"), os.path.join(repo, "examples"))
        write(os.path.join(repo, "scripts", "setup.sh"),
              "#!/bin/sh\necho 'installing: cmake g++'\necho 'Setting up cmake ...'\n",
              executable=True)
        # The stand-in cmake: configuring writes the cache, building "builds" a qurvel that
        # runs the real one, each saying so on standard output as the real ones do.
        bin_dir = os.path.join(top, "bin")
        write(os.path.join(bin_dir, "cmake"),
              "#!/bin/sh\n"
              "if [ \"$1\" = --build ]; then\n"
              "  echo '[ 50%] Building CXX object CMakeFiles/qurvel.dir/apps/run.cpp.o'\n"
              "  printf '#!/bin/sh\\nexec QURVEL \"$@\"\\n' > \"$2/qurvel\"\n"
              "  chmod +x \"$2/qurvel\"\n"
              "  echo '[100%] Built target qurvel'\n"
              "else\n"
              "  mkdir -p \"$4\" && touch \"$4/CMakeCache.txt\"\n"
              "  echo '-- Configuring done'\n"
              "fi\n".replace("QURVEL", qurvel), executable=True)
        env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))

        user = os.path.join(top, "elsewhere")
        write(os.path.join(user, "mine", "my.qs"),
              "new A qurvel\nA add 0 0 1000 1\nA 250.\nsave saved.json\n")
        # (what is typed, the script it plays, what standard error must say): the first run
        # configures the build, the second finds it configured.
        building = ["installing: cmake g++", "play.sh: building qurvel", "[ 50%] Building"]
        rows = [
            (["../repo/scripts/play.sh", "mine/my.qs"], os.path.join(user, "mine", "my.qs"),
             building + ["Configuring done"]),
            ([os.path.join(repo, "scripts", "play.sh")],
             os.path.join(repo, "examples", "basic.qs"), building),
        ]
        for args, played, says in rows:
            done = subprocess.run(args, cwd=user, capture_output=True, text=True, env=env,
                                  timeout=120, stdin=subprocess.DEVNULL)
            direct = subprocess.run([qurvel, "run", played], cwd=top, capture_output=True,
                                    text=True, timeout=120, stdin=subprocess.DEVNULL)
            what = " ".join(args)
            if done.returncode != 0:
                failures.append("%s: exit status %d\n%s" % (what, done.returncode, done.stderr))
            if done.stdout != direct.stdout:
                failures.append("%s: standard output is not the script's alone:\n%s"
                                % (what, done.stdout))
            for said in says:
                if said not in done.stderr:
                    failures.append("%s: standard error does not say %r" % (what, said))
        # The script's own files land where the user stands, not in the repository.
        if not os.path.exists(os.path.join(user, "saved.json")):
            failures.append("the script's save did not write where the user stands")
        done = subprocess.run([os.path.join(repo, "scripts", "play.sh"), "a.qs", "b.qs"],
                              cwd=user, capture_output=True, text=True, env=env, timeout=60)
        if done.returncode != 2 or done.stdout or "usage:" not in done.stderr:
            failures.append("two scripts: exit status %d, %r" % (done.returncode, done.stderr))
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
