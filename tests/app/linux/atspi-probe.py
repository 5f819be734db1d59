#!/usr/bin/python3
"""What assistive technology meets of a running application, over AT-SPI (pyatspi).

  atspi-probe.py APP dump           prints every showing object of APP's windows:
                                    role, name and description, tab-separated, one a line
  atspi-probe.py APP toggle NAME    runs the Toggle action of the object named NAME
  atspi-probe.py APP press NAME     runs the Press action of the object named NAME

APP is the application's name on the accessibility bus. Exits 2 when APP or NAME is not found.
"""
import sys
import time

import pyatspi


def application(name):
    # The application registers shortly after it starts: looked for a few seconds.
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def main():
    app = application(sys.argv[1])
    if app is None:
        print('no application named', sys.argv[1], file=sys.stderr)
        return 2
    if sys.argv[2] == 'dump':
        for node in walk(app):
            if node.getState().contains(pyatspi.STATE_SHOWING):
                print('\t'.join([node.getRoleName(), node.name, node.description]))
        return 0
    wanted = sys.argv[2]
    for node in walk(app):
        if node.name == sys.argv[3]:
            action = node.queryAction()
            names = [action.getName(index) for index in range(action.nActions)]
            for index, name in enumerate(names):
                if name.lower() == wanted:
                    action.doAction(index)
                    return 0
            print('no', wanted, 'action among', names, file=sys.stderr)
            return 2
    print('nothing named', sys.argv[3], file=sys.stderr)
    return 2


sys.exit(main())
