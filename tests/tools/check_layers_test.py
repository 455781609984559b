#!/usr/bin/env python3
"""The layer check on a small tree of four folders in three layers: the tree as it is passes, and
each way of using a folder above or beside fails, however the directive or the link is written.
Usage: check_layers_test.py PATH_TO_check_layers.py"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../tools/check_layers.py")

PAGE = """# Architecture

## Layers

Some words first.

```
top
middle side
bottom
```
"""

# Each folder links the ones below it and includes their headers, as the real tree does.
TREE = {
    "docs/architecture.md": PAGE,
    "top/CMakeLists.txt": "add_library(top STATIC Top.cpp)\ntarget_link_libraries(top PUBLIC middle side bottom Qt6::Widgets)\n",
    "top/Top.h": "#pragma once\n#include \"Middle.h\"\n",
    "top/Top.cpp": "#include \"Top.h\"\n#include \"Side.h\"\n#include <QWidget>\n",
    "middle/CMakeLists.txt": "add_library(middle STATIC Middle.cpp)\n"
                             "target_link_libraries(middle PUBLIC\n  bottom  # top would be upward\n  Qt6::Core)\n",
    "middle/Middle.h": "#pragma once\n#include \"Bottom.h\"\n",
    "middle/Middle.cpp": "#include \"Middle.h\"\n#include <GL/gl.h>\n// #include \"Top.h\" is only words in a comment\n",
    "side/CMakeLists.txt": "add_library(side STATIC Side.cpp)\ntarget_link_libraries(side PUBLIC bottom)\n",
    "side/Side.h": "#pragma once\n",
    "side/Side.cpp": "#include \"Side.h\"\n#include <Bottom.h>\n",
    "bottom/CMakeLists.txt": "add_library(bottom STATIC Bottom.cpp deep/Deep.cpp)\n",
    "bottom/Bottom.h": "#pragma once\n",
    "bottom/Bottom.cpp": "#include \"Bottom.h\"\n#include \"Deep.h\"\n",
    "bottom/deep/Deep.h": "#pragma once\n",
    "bottom/deep/Deep.cpp": "#include \"Deep.h\"\n",
}


def run_check(changes):
    """The check's exit code and complaints on the tree with the changes (path: new text, or
    text to add after the file's own with a leading '+')."""
    with tempfile.TemporaryDirectory() as root:
        files = dict(TREE)
        for path, text in changes.items():
            files[path] = files.get(path, "") + text[1:] if text.startswith("+") else text
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                file.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stderr


class LayerCheck(unittest.TestCase):
    def test_the_tree_as_it_is_passes(self):
        self.assertEqual(run_check({}), (0, ""))

    def test_each_way_of_using_a_folder_above_or_beside_fails(self):
        cases = [
            ("a quoted include", {"middle/Middle.cpp": '+#include "Top.h"\n'}, "middle/Middle.cpp includes Top.h from top/"),
            ("an angle include", {"middle/Middle.cpp": "+#include <Top.h>\n"}, "middle/Middle.cpp includes Top.h from top/"),
            ("a spaced directive", {"middle/Middle.cpp": '+  #  include "Top.h"\n'}, "includes Top.h from top/"),
            ("a tabbed directive", {"middle/Middle.h": '+\t#\tinclude\t<Top.h>\n'}, "middle/Middle.h includes Top.h"),
            ("an include with a path", {"bottom/Bottom.cpp": '+#include "../middle/Middle.h"\n'},
             "bottom/Bottom.cpp includes ../middle/Middle.h from middle/, a folder above it"),
            ("a file in a subfolder", {"middle/more/Extra.cpp": '#include "Top.h"\n'},
             "middle/more/Extra.cpp includes Top.h from top/"),
            ("a header from a folder beside", {"middle/Middle.cpp": '+#include "Side.h"\n'},
             "includes Side.h from side/, a folder beside it"),
            ("a header in a subfolder above", {"middle/more/Hidden.h": "#pragma once\n",
                                                "bottom/Bottom.cpp": '+#include "Hidden.h"\n'},
             "bottom/Bottom.cpp includes Hidden.h from middle/"),
            ("an upward link", {"middle/CMakeLists.txt": "+target_link_libraries(middle PRIVATE top)\n"},
             "middle/CMakeLists.txt links top, a folder above it"),
            ("an upward link over lines", {"bottom/CMakeLists.txt": "+target_link_libraries(bottom\n  PUBLIC\n    Qt6::Gui\n    middle\n)\n"},
             "bottom/CMakeLists.txt links middle, a folder above it"),
            ("an upward link in a subfolder", {"bottom/deep/CMakeLists.txt": "target_link_libraries(bottom PUBLIC top)\n"},
             "bottom/deep/CMakeLists.txt links top, a folder above it"),
            ("a link beside", {"side/CMakeLists.txt": "+TARGET_LINK_LIBRARIES(side PUBLIC middle)\n"},
             "side/CMakeLists.txt links middle, a folder beside it"),
            ("a circle within a folder", {"bottom/deep/Deep.h": '+#include "Bottom.h"\n', "bottom/Bottom.h": '+#include "Deep.h"\n'},
             "bottom/: files include each other in a circle"),
        ]
        for what, changes, complaint in cases:
            with self.subTest(what):
                code, said = run_check(changes)
                self.assertEqual(code, 1, said)
                self.assertIn(complaint, said)


if __name__ == "__main__":
    unittest.main()
