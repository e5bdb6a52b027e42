#!/usr/bin/env python3
"""What the package says of itself, from package-info.json.in, for the scripts that make it.

usage: package_info.py json                   the package's package-info.json
       package_info.py info-plist EXECUTABLE  a Mac bundle's Info.plist, from the SDK's
                                              script/Info.plist.in

package-info.json.in holds the package's fields; its @PROJECT_VERSION@ is the version in
CMakeLists.txt and its @QURVEL_MAC_MIN_VERSION@ the lowest macOS in cmake/object-flags.txt.
CMakeLists.txt fills the same two names, for the bundle a Mac with Xcode builds.
"""
import json
import os
import re
import sys
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def fill(template, values, pattern):
    def value(m):
        if m.group(1) not in values:
            raise SystemExit(f"package_info: no value for {m.group(0)}")
        return values[m.group(1)]
    return re.sub(pattern, value, template)


def package_info():
    version = re.search(r"^project\(qurvel VERSION ([0-9.]+)", read("CMakeLists.txt"), re.M).group(1)
    mac_min = re.search(r"^mac_min_version:\s*(\S+)", read("cmake/object-flags.txt"), re.M).group(1)
    text = fill(read("package-info.json.in"),
                {"PROJECT_VERSION": version, "QURVEL_MAC_MIN_VERSION": mac_min}, r"@([A-Z_]+)@")
    return json.loads(text)


def info_plist(executable):
    info = package_info()
    extra = info["package_extra"]
    values = {"AUTHOR_DOMAIN": extra["reverse_domain"], "BUNDLE_IDENTIFIER": executable,
              "EXCLUDE_FROM_COLLECTIVES": extra.get("exclude_from_collectives", "no"),
              "PACKAGE_VERSION": info["version"], "COPYRIGHT_STRING": extra["copyright"],
              "MACOSX_BUNDLE_EXECUTABLE_NAME": executable}
    values = {k: escape(v) for k, v in values.items()}
    text = read("third_party/max-sdk-base/script/Info.plist.in")
    return fill(fill(text, values, r"@([A-Z_]+)@"), values, r"\$\{([A-Z_]+)\}")


def main():
    if sys.argv[1:] == ["json"]:
        sys.stdout.write(json.dumps(package_info(), indent=2) + "\n")
    elif len(sys.argv) == 3 and sys.argv[1] == "info-plist":
        sys.stdout.write(info_plist(sys.argv[2]))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
