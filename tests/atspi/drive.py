# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the program over AT-SPI as an assistive technology or a test robot would, and
checks that it computes exactly what the core computes for the same inputs.

Each scenario starts the program afresh, picks the quantity set and the geometry by pressing
radio items, enters each input either by setting the field's text (EditableText
SetTextContents) or by pasting it (CopyText, then PasteText into the emptied field), presses
the command's button, answers a prompt by setting its text and pressing OK, and reads every
field back through the Text interface. A last run opens the schedule of duct sections with its
button, takes the calculator's duct over into it, and reads the table's headers and cells.

    python3 drive.py <vetrolan> <core_oracle>
"""

import contextlib
import os
import subprocess
import sys
import time

import pyatspi

PROGRAM, ORACLE = sys.argv[1:3]
SEPARATOR = ","  # the Czech desktop's

FIELD_NAMES = {
    "Edit1": "Výkon Q [kW]",
    "Edit2": "Rozdíl teplot dT [K]",
    "Edit3": "Průtok V [m³/h]",
    "Edit4": "Rychlost v [m/s]",
    "Edit5": "Průměr DN [mm]",
    "Label30": "Plocha S [m²]",
    "Label29": "Nejmenší druhý rozměr rozvodu B [mm]",
}
QUANTITY_SETS = ["Q, dT, v, S", "V, v, S", "Q, dT, V"]
GEOMETRIES = ["Kruhová", "Obdélníková", "Zadávat plochou"]
BUTTONS = [">> Vypočti Q", ">> Vypočti dT", ">> Vypočti V", ">> Vypočti v", ">> Vypočti S"]

# (name, quantity set, geometry, button, inputs as (field, text, "set" or "paste"), answers)
SCENARIOS = [
    ("V from Q and dT", 2, 0, 3, [("Edit1", "5", "paste"), ("Edit2", "0,009", "set")], []),
    ("dT from Q and V", 2, 0, 2, [("Edit1", "12,5", "set"), ("Edit3", "1500", "paste")], []),
    ("v from Q, dT and a round S", 0, 0, 4,
     [("Edit1", "3", "paste"), ("Edit2", "8", "set"), ("Edit5", "250", "paste")], []),
    ("S and DN from V and v", 1, 0, 5, [("Edit3", "1200", "set"), ("Edit4", "3,5", "paste")], []),
    ("Q from dT, v and a rectangular S", 0, 1, 1,
     [("Edit2", "6", "set"), ("Edit4", "2,5", "paste")], ["150"]),
    ("v from V and an entered S", 1, 2, 4, [("Edit3", "900", "paste")], ["0,05"]),
]


def wait_for(predicate, what, timeout=30.0):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("no " + what)
        time.sleep(0.05)


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda node: node.getRole() == role and node.name == name)


def find_named(root, name):
    return pyatspi.findDescendant(root, lambda node: node.name == name)


def press(node):
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def text_of(node):
    return node.queryText().getText(0, -1)


def application_of(process):
    def found():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.get_process_id() == process.pid:
                if application.childCount > 0:
                    return application
        return None
    return wait_for(found, "application on the accessibility bus")


def enter(field, text, how):
    editable = field.queryEditableText()
    if how == "set":
        editable.setTextContents(text)
        return
    # Paste: the text goes to the clipboard from the field itself, the field is emptied, and
    # the clipboard's text is pasted into it.
    editable.setTextContents(text)
    editable.copyText(0, len(text))
    editable.deleteText(0, len(text))
    wait_for(lambda: text_of(field) == "", "emptied field")
    editable.pasteText(0)


def answer_prompt(application, answer):
    dialog = wait_for(lambda: pyatspi.findDescendant(
        application, lambda node: node.getRole() == pyatspi.ROLE_DIALOG), "prompt")
    line = wait_for(lambda: pyatspi.findDescendant(
        dialog, lambda node: node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)),
        "prompt's answer line")
    line.queryEditableText().setTextContents(answer)
    wait_for(lambda: text_of(line) == answer, "answer in the prompt")
    press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for(lambda: pyatspi.findDescendant(
        application, lambda node: node.getRole() == pyatspi.ROLE_DIALOG) is None,
        "closed prompt")


def expected_fields(quantity_set, geometry, button, inputs, answers):
    arguments = [ORACLE, str(quantity_set), str(geometry), "0", str(button), SEPARATOR]
    arguments += [field + "=" + text for field, text, _ in inputs]
    arguments += ["answer=" + answer for answer in answers]
    output = subprocess.run(arguments, check=True, capture_output=True, text=True).stdout
    lines = dict(line.split("\t", 1) for line in output.splitlines())
    if "failure" in lines:
        raise AssertionError("the scenario fails in the core: " + lines["failure"])
    return {field: lines[field] for field in FIELD_NAMES}


def check_exposure(application):
    """The window's own controls as an assistive technology sees them."""
    frame = wait_for(lambda: find(application, pyatspi.ROLE_FRAME, "Vetrolan   v 1.2"),
                     "main window as a frame")
    size_list = find(frame, pyatspi.ROLE_COMBO_BOX, "Rozměry A [mm]")
    assert size_list is not None, "the size list is not named"
    labels = [relation.getTarget(0).name for relation in size_list.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    assert labels == ["Rozměry"], "the size list is labelled by " + repr(labels)
    return frame


def check_locked_refuses(field):
    assert field.getState().contains(pyatspi.STATE_READ_ONLY), "the field is not locked"
    before = text_of(field)
    field.queryEditableText().setTextContents("5")
    field.queryEditableText().insertText(0, "7", 1)
    assert text_of(field) == before, "a locked field took " + repr(text_of(field))


@contextlib.contextmanager
def started_program():
    """The program started afresh with its accessibility on, ended when the block ends."""
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1")
    process = subprocess.Popen([PROGRAM], env=environment)
    try:
        yield process
    finally:
        process.terminate()
        process.wait(timeout=30)


def run_scenario(name, quantity_set, geometry, button, inputs, answers):
    with started_program() as process:
        application = application_of(process)
        frame = check_exposure(application)
        fields = {field: wait_for(lambda label=label: find_named(frame, label), field)
                  for field, label in FIELD_NAMES.items()}
        check_locked_refuses(fields["Edit3"])  # V is locked at start
        press(find(frame, pyatspi.ROLE_RADIO_BUTTON, QUANTITY_SETS[quantity_set]))
        press(find(frame, pyatspi.ROLE_RADIO_BUTTON, GEOMETRIES[geometry]))
        for field, text, how in inputs:
            wait_for(lambda: not fields[field].getState().contains(pyatspi.STATE_READ_ONLY),
                     field + " open")
            enter(fields[field], text, how)
            wait_for(lambda: text_of(fields[field]) == text, field + " showing " + text)
        expected = expected_fields(quantity_set, geometry, button, inputs, answers)
        press(find(frame, pyatspi.ROLE_PUSH_BUTTON, BUTTONS[button - 1]))
        for answer in answers:
            answer_prompt(application, answer)

        def shown():
            return {field: text_of(node) for field, node in fields.items()}
        try:
            wait_for(lambda: shown() == expected, "result", timeout=10)
        except AssertionError:
            raise AssertionError("%s: the window shows %r, the core computes %r"
                                 % (name, shown(), expected)) from None
        print("ok: %s: %s" % (name, ", ".join("%s=%s" % item for item in expected.items())))


SCHEDULE_HEADINGS = ["Úsek", "V [m³/h]", "Tvar", "DN [mm]", "A [mm]", "B [mm]", "L [m]",
                     "Materiál", "k [mm]", "Σζ [-]", "S [m²]", "v [m/s]", "Dh [mm]", "De [mm]",
                     "pd [Pa]", "R [Pa/m]", "R·L [Pa]", "Σζ·pd [Pa]", "Δp [Pa]", "ΣΔp [Pa]",
                     "Chyba"]


def check_schedule():
    """The schedule's window: opened by its button, the calculator's duct taken over, and the
    table with its headers and cells exposed with their names."""
    with started_program() as process:
        application = application_of(process)
        frame = check_exposure(application)
        press(find(frame, pyatspi.ROLE_RADIO_BUTTON, QUANTITY_SETS[1]))
        flow = wait_for(lambda: find_named(frame, FIELD_NAMES["Edit3"]), "Edit3")
        wait_for(lambda: not flow.getState().contains(pyatspi.STATE_READ_ONLY), "Edit3 open")
        enter(flow, "1200", "set")
        enter(find_named(frame, FIELD_NAMES["Edit5"]), "250", "set")
        press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Rozpis úseků…"))
        window = wait_for(lambda: find(application, pyatspi.ROLE_FRAME, "Rozpis úseků – bez názvu"),
                          "the schedule's window")
        press(wait_for(lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Převzít z kalkulačky"),
                       "the take-over button"))
        table = wait_for(lambda: find(window, pyatspi.ROLE_TABLE, "Tabulka úseků"), "the table")
        cells = table.queryTable()
        wait_for(lambda: cells.nRows == 1, "the section taken over")
        assert cells.nColumns == len(SCHEDULE_HEADINGS), "columns: %d" % cells.nColumns
        headings = [cells.getColumnHeader(column).name for column in range(cells.nColumns)]
        assert headings == SCHEDULE_HEADINGS, "the headers read " + repr(headings)
        shown = {SCHEDULE_HEADINGS[column]: cells.getAccessibleAt(0, column).name
                 for column in range(cells.nColumns)}
        expected = {"Úsek": "Úsek 1", "V [m³/h]": "1200", "Tvar": "kruhový", "DN [mm]": "250",
                    "Materiál": "pozinkovaný plech", "k [mm]": "0,15",
                    "Chyba": "Chybí délka L."}
        for heading, text in expected.items():
            assert shown[heading] == text, "%s reads %r, not %r" % (heading, shown[heading], text)
        print("ok: the schedule's table: %s" % ", ".join(
            "%s=%s" % (heading, shown[heading]) for heading in expected))


def main():
    for scenario in SCENARIOS:
        run_scenario(*scenario)
    print("all %d scenarios compute as the core does" % len(SCENARIOS))
    check_schedule()


if __name__ == "__main__":
    main()
