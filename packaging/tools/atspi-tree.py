# Prints the AT-SPI tree of the running application named by the first argument (see atspi-tree.sh):
# per accessible object its role, name, the states a screen reader announces, its text and its
# description.
import sys
import time

import pyatspi

ANNOUNCED = (pyatspi.STATE_READ_ONLY, pyatspi.STATE_SENSITIVE, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_EDITABLE)


def show(node, depth=0):
    indent = '  ' * depth
    try:
        role, name, description = node.getRoleName(), node.name, node.description
        states = [pyatspi.stateToString(s) for s in node.getState().getStates() if s in ANNOUNCED]
        text = ''
        try:
            interface = node.queryText()
            text = interface.getText(0, interface.characterCount)
        except NotImplementedError:
            pass
        line = f'{indent}{role}: "{name}"'
        if states:
            line += f' [{",".join(states)}]'
        if text:
            line += f' text="{text}"'
        print(line)
        if description:
            print(f'{indent}    description: "{description[:90]}"')
        for i in range(node.childCount):
            show(node.getChildAtIndex(i), depth + 1)
    except Exception as error:  # an object that went away while being read
        print(f'{indent}({error})')


def main(program):
    for _ in range(30):
        desktop = pyatspi.Registry.getDesktop(0)
        apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
        found = [app for app in apps if app and app.name == program]
        if found:
            show(found[0])
            return 0
        time.sleep(0.5)
    print(f'no application {program} on the accessibility bus; found {[a.name for a in apps if a]}')
    return 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
