#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""trim-qt-texts.py LCONVERT IN.qm OUT.qm

A copy of one of Qt's catalogues (qtbase_XX.qm) with only the texts of
the parts of Qt the page can show: key names in menus, dialog buttons, an
edit field's menu, spin boxes, input dialogs and message boxes, error
texts of saving a file. The rest (networking, databases, printing
dialogs, file dialogs, …) is most of a catalogue and is never shown there.
"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SHOWN = {
    "QShortcut", "QPlatformTheme", "QMessageBox", "QDialogButtonBox", "QWidgetTextControl", "QLineEdit",
    "QUnicodeControlCharacterMenu", "QScrollBar", "QAbstractSpinBox", "QInputDialog", "QComboBox",
    "QGuiApplication", "QApplication", "QCoreApplication", "QProgressDialog", "QErrorMessage", "QTabBar",
    "CloseButton", "QDialog", "QWhatsThisAction", "QWidget", "QKeySequenceEdit", "QAccessibleActionInterface",
    "QImageWriter", "QImageReader", "QFile", "QFileDevice", "QSaveFile", "QIODevice",
}


def main():
    lconvert, source, target = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as folder:
        whole = os.path.join(folder, "whole.ts")
        trimmed = os.path.join(folder, "trimmed.ts")
        subprocess.run([lconvert, "-i", source, "-o", whole], check=True)
        tree = ElementTree.parse(whole)
        root = tree.getroot()
        for context in list(root.findall("context")):
            if context.findtext("name") not in SHOWN:
                root.remove(context)
        tree.write(trimmed, encoding="utf-8", xml_declaration=True)
        subprocess.run([lconvert, "-i", trimmed, "-o", target], check=True)


if __name__ == "__main__":
    main()
