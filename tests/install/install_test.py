#!/usr/bin/env python3
"""What a user installs: the desktop files, the installed tree and the Debian package.

usage: install_test.py CHECK BUILD_DIR SOURCE_DIR APP_ID VERSION MODULE
MODULE is the window's module, relative to the installation's prefix.
CHECK is one of:
  validators  the desktop entry and the metadata pass Debian's validators without a warning,
              and every screenshot the metadata names is a picture in the repository
  icons       the PNGs in the repository are the SVG rendered at their sizes
  install     `cmake --install` into a fresh prefix puts every file where the desktop looks,
              and the installed program opens its window from there
  package     the Debian package passes lintian, holds the same files, and its program starts
"""

import gzip
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


class Failure(Exception):
    pass


def run(*command, env=None):
    """Runs a tool; returns its exit status and its output (stdout and stderr together)."""
    if shutil.which(command[0]) is None:
        raise Failure(f'{command[0]} is not installed; "scripts/install-deps test" installs it')
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True, env=env, check=False, timeout=600)
    return result.returncode, result.stdout


def expected_files(app_id, module):
    """The files an installation holds, relative to its prefix."""
    icons = "share/icons/hicolor"
    return ["bin/cobweb",
            module,
            f"share/applications/{app_id}.desktop",
            f"share/metainfo/{app_id}.metainfo.xml",
            "share/man/man1/cobweb.1.gz",
            "share/doc/cobweb/copyright",
            "share/doc/cobweb/changelog.gz",
            f"{icons}/scalable/apps/{app_id}.svg"] + [
            f"{icons}/{size}x{size}/apps/{app_id}.png" for size in ICON_SIZES]


def desktop_entry(path):
    with open(path, encoding="utf-8") as entry:
        return dict(line.rstrip("\n").split("=", 1) for line in entry if "=" in line)


def check_screenshots(metainfo, source_dir):
    """The screenshots are the repository's pictures as published; the validator cannot look
    them up offline, so a renamed picture would go unseen until a software centre showed none."""
    with open(metainfo, encoding="utf-8") as text:
        images = re.findall(r"<image>[^<]*/raw/main/([^<]+)</image>", text.read())
    if not images:
        raise Failure("the metadata names no screenshot from the repository")
    missing = [path for path in images if not os.path.isfile(os.path.join(source_dir, path))]
    if missing:
        raise Failure("the metadata's screenshots are not in the repository: " +
                      ", ".join(missing))


def check_validators(build_dir, source_dir, app_id):
    data = os.path.join(build_dir, "data")
    status, output = run("desktop-file-validate", os.path.join(data, f"{app_id}.desktop"))
    print("desktop-file-validate:", output.strip() or "(nothing)")
    # Hints are advice, not findings: the entry is meant to stand in three menu categories.
    findings = [line for line in output.splitlines() if "error:" in line or "warning:" in line]
    if status != 0 or findings:
        raise Failure(f"desktop-file-validate found:\n{output}")
    status, output = run("appstreamcli", "validate", "--no-net", "--explain",
                         os.path.join(data, f"{app_id}.metainfo.xml"))
    print("appstreamcli validate:", output.strip())
    findings = [line for line in output.splitlines() if line.startswith(("E:", "W:"))]
    if status != 0 or findings:
        raise Failure(f"appstreamcli validate found:\n{output}")
    check_screenshots(os.path.join(data, f"{app_id}.metainfo.xml"), source_dir)


def check_icons(source_dir):
    with tempfile.TemporaryDirectory() as scratch:
        for size in ICON_SIZES:
            rendered = os.path.join(scratch, f"{size}.png")
            status, output = run("rsvg-convert", "--width", str(size), "--height", str(size),
                                 os.path.join(source_dir, "data", "icon", "cobweb.svg"),
                                 "--output", rendered)
            if status != 0:
                raise Failure(f"rsvg-convert failed:\n{output}")
            with open(rendered, "rb") as fresh, \
                    open(os.path.join(source_dir, "data", "icon", "png", f"{size}.png"),
                         "rb") as kept:
                if fresh.read() != kept.read():
                    raise Failure(f"data/icon/png/{size}.png is not the SVG at {size} px: "
                                  "run scripts/make-icons")


def check_tree(root, app_id, version, module):
    """The installed files under `root` (a prefix), and that they point at each other."""
    missing = [path for path in expected_files(app_id, module)
               if not os.path.isfile(os.path.join(root, path))]
    if missing:
        raise Failure("not installed: " + ", ".join(missing))
    if not os.access(os.path.join(root, "bin", "cobweb"), os.X_OK):
        raise Failure("bin/cobweb is not executable")
    entry = desktop_entry(os.path.join(root, "share", "applications", f"{app_id}.desktop"))
    if entry.get("Exec", "").split()[0] != "cobweb" or entry.get("Icon") != app_id:
        raise Failure(f"the desktop entry starts {entry.get('Exec')!r} with icon "
                      f"{entry.get('Icon')!r}")
    with open(os.path.join(root, "share", "metainfo", f"{app_id}.metainfo.xml"),
              encoding="utf-8") as metainfo:
        text = metainfo.read()
    for needed in (f'<launchable type="desktop-id">{app_id}.desktop</launchable>',
                   "<binary>cobweb</binary>", f'<release version="{version}"'):
        if needed not in text:
            raise Failure(f"the metadata lacks {needed}")
    with gzip.open(os.path.join(root, "share", "man", "man1", "cobweb.1.gz"), "rt") as page:
        if f'"cobweb {version}"' not in page.readline():
            raise Failure(f"the manual page's header does not name version {version}")


def check_install(build_dir, app_id, version, module):
    with tempfile.TemporaryDirectory() as prefix:
        status, output = run("cmake", "--install", build_dir, "--prefix", prefix)
        if status != 0:
            raise Failure(f"cmake --install failed:\n{output}")
        check_tree(prefix, app_id, version, module)
        check_program_starts(prefix, module)


def build_package(build_dir, scratch, version):
    status, output = run("cpack", "-B", scratch, "--config",
                         os.path.join(build_dir, "CPackConfig.cmake"))
    if status != 0:
        raise Failure(f"cpack failed:\n{output}")
    architecture = run("dpkg", "--print-architecture")[1].strip()
    package = os.path.join(scratch, f"cobweb_{version}_{architecture}.deb")
    if not os.path.isfile(package):
        raise Failure(f"cpack made no {os.path.basename(package)}:\n{output}")
    return package


def check_lintian(package):
    status, output = run("lintian", "--fail-on", "error,warning", package)
    print("lintian:", output.strip() or "(nothing)")
    if status != 0:
        raise Failure(f"lintian found:\n{output}")


def check_dependencies(package):
    status, depends = run("dpkg-deb", "--field", package, "Depends")
    if status != 0 or "libqt6widgets6" not in depends:
        raise Failure(f"the package's dependencies miss the Qt libraries: {depends!r}")


def check_program_starts(root, module):
    """The program under `root` (a prefix) and its window's module find their libraries, and
    the program keeps its window open until it is told to close, which it can only once it has
    loaded the module from its installed place; the offscreen platform needs no display."""
    executable = os.path.join(root, "bin", "cobweb")
    for binary in (executable, os.path.join(root, module)):
        status, output = run("ldd", binary)
        if status != 0 or "not found" in output:
            raise Failure(f"the libraries of {binary} do not resolve:\n{output}")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    program = subprocess.Popen([executable], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True)
    time.sleep(2)
    if program.poll() is not None:
        raise Failure(f"the program ended at once with status {program.returncode}:\n"
                      f"{program.stdout.read()}")
    program.send_signal(signal.SIGTERM)
    program.communicate(timeout=60)


def check_package(build_dir, app_id, version, module):
    with tempfile.TemporaryDirectory() as scratch:
        package = build_package(build_dir, scratch, version)
        check_lintian(package)
        check_dependencies(package)
        root = os.path.join(scratch, "root")
        status, output = run("dpkg-deb", "-x", package, root)
        if status != 0:
            raise Failure(f"dpkg-deb -x failed:\n{output}")
        check_tree(os.path.join(root, "usr"), app_id, version, module)
        check_program_starts(os.path.join(root, "usr"), module)


def main():
    check, build_dir, source_dir, app_id, version, module = sys.argv[1:7]
    if check == "validators":
        check_validators(build_dir, source_dir, app_id)
    elif check == "icons":
        check_icons(source_dir)
    elif check == "install":
        check_install(build_dir, app_id, version, module)
    elif check == "package":
        check_package(build_dir, app_id, version, module)
    else:
        raise Failure(f"unknown check {check}")
    print(f"{check}: passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        sys.exit(f"install_test: {failure}")
