"""The running game's board read as a screen reader reads it, through the accessibility bus: the table and its
cells, then a slide made with an arrow key changes the cells' names and the gap takes the focus, and a blocked
slide is told at once.
Usage: atspi_board.py PROGRAM, in a session with the accessibility bus (accessibility_session.sh)"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message)
    game_process.kill()
    print(game_process.communicate()[0])
    sys.exit(1)


# How many times longer the waits are on a slow (emulated) machine.
scale = max(1, int(os.environ.get("PILVORO_TEST_TIME_SCALE") or 1))


def pause(seconds):
    """Waits, delivering the events that arrive meanwhile: listeners hear them only from the main loop."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, find, limit=20.0):
    deadline = time.monotonic() + limit * scale
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        pause(0.1)
    fail("no " + what)


def descendants(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from descendants(node.getChildAtIndex(i), depth + 1)


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Pilvoro":
            return app
    return None


def board():
    app = game()
    if app is None:
        return None
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_TABLE and node.name.startswith("Puzzle board"):
            return node
    return None


def cell_names(table_node):
    table = table_node.queryTable()
    return [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)] for r in range(table.nRows)]


def gap(names):
    for r, row in enumerate(names):
        for c, name in enumerate(row):
            if name.startswith("empty"):
                return r, c
    return None


# What the game announces, as (politeness, words); AT-SPI's politeness 2 is assertive.
announced = []
pyatspi.Registry.registerEventListener(lambda event: announced.append((event.detail1, event.any_data)),
                                       "object:announcement")
game_process = subprocess.Popen([sys.argv[1]], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
# The splash shows for four seconds before the puzzle window.
table_node = wait_for("board in the puzzle window", board)
if table_node.name != "Puzzle board, 3 by 3":
    fail("the board is named " + repr(table_node.name))
table = table_node.queryTable()
if (table.nRows, table.nColumns) != (3, 3):
    fail("the board has %d rows and %d columns" % (table.nRows, table.nColumns))
before = cell_names(table_node)
print("before:", before)
where = gap(before)
if where is None:
    fail("no empty cell among " + repr(before))
for row in before:
    for name in row:
        if not (name.startswith("tile ") or name.startswith("empty")):
            fail("a cell named " + repr(name))
# Up slides the tile below the gap up, Down the tile above it down.
r, c = where
key = "Up" if r < 2 else "Down"
subprocess.run(["xdotool", "key", key], check=True)
after = wait_for("change of the cells' names",
                 lambda: (lambda names: names if names != before else None)(cell_names(table_node)), 10.0)
print("after:", after)
moved_to = (r + 1, c) if key == "Up" else (r - 1, c)
if gap(after) != moved_to:
    fail("the gap is at %r after %s, not %r" % (gap(after), key, moved_to))
if not after[r][c].startswith("tile "):
    fail("the old gap is named " + repr(after[r][c]))
focused = wait_for("focused cell", lambda: next(
    (table.getAccessibleAt(i, j) for i in range(3) for j in range(3)
     if table.getAccessibleAt(i, j).getState().contains(pyatspi.STATE_FOCUSED)), None), 5.0)
if not focused.name.startswith("empty"):
    fail("the focused cell is " + repr(focused.name))
# Up three times brings the gap to the bottom row and then finds no tile below it.
for _ in range(3):
    subprocess.run(["xdotool", "key", "Up"], check=True)
    pause(0.2)


def shown_notice():
    for i in range(table_node.childCount):
        child = table_node.getChildAtIndex(i)
        if child.getRole() == pyatspi.ROLE_NOTIFICATION and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


# From Qt 6.8 the game announces it (the bridge's object:announcement, which Orca speaks); Qt before 6.8 has no
# announcements, and the game shows a notification named with the words, which Orca speaks as it is shown.
qt = tuple(int(part) for part in game().get_toolkit_version().split(".")[:2])
if qt >= (6, 8):
    # A slide is announced politely (1) with the moved tile; a blocked slide assertively (2).
    _, words = wait_for("assertive announcement after a blocked slide",
                        lambda: next((said for said in announced if said[0] == 2), None), 5.0)
    if words != "No tile below the gap":
        fail("the first assertive announcement is " + repr(words))
    if not any(politeness == 1 and said.startswith("tile ") for politeness, said in announced):
        fail("no slide announced politely among " + repr(announced))
else:
    words = wait_for("notification shown after a blocked slide", shown_notice, 5.0).name
    if words != "No tile below the gap":
        fail("the notification says " + repr(words))
print("told:", words)
game_process.terminate()
game_process.communicate(timeout=10 * scale)
print("PASS")
