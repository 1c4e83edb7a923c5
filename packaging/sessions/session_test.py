#!/usr/bin/python3
"""Both programs on a real display server, driven by real key presses, read through AT-SPI.

    session_test.py x11|wayland|sway BINDIR

x11 runs the programs on a virtual X server (Xvfb); wayland runs them natively on weston
(QT_QPA_PLATFORM=wayland), which shows its output in a window of that X server: weston's X11
back end is the one whose seat takes real keys, sent with xdotool, and the compositor passes them
on to the programs as their users' keyboards would. sway runs them on headless sway (as an
unprivileged user when run as root, which sway refuses), with keys from wtype through its virtual
keyboard. What the programs then show is read from the
accessibility bus, as a screen reader reads it, and on Wayland also from the protocol log of the
client. Runs inside its own session bus (dbus-run-session). Exits non-zero on the first failed
check, and also when a display server or the accessibility bus cannot be started: a run that
checks nothing must not pass.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

TITLE = 'Tabulo Windows Application'
failures = []
passes = []


def check(condition, what):
    print(('ok    ' if condition else 'FAIL  ') + what, flush=True)
    (passes if condition else failures).append(what)
    return condition


def fatal(what):
    print('FAIL  ' + what, flush=True)
    sys.exit(1)


def pump():
    # Accessibility events are dispatched by the main context, which nothing else runs here.
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class Events:
    """The accessibility events of the given kinds, as (kind, role, name) from the moment of start."""

    def __init__(self, *kinds):
        self.seen = []
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    def on_event(self, event):
        try:
            self.seen.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))
        except Exception:
            pass

    def clear(self):
        pump()
        self.seen.clear()


def wait_for(predicate, timeout=10.0, step=0.1):
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = predicate()
        except Exception:  # an object that went away while being read
            value = None
        if value or time.monotonic() > end:
            return value
        time.sleep(step)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ''


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def focused_name(app):
    node = find(app, None, predicate=lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))
    return '%s "%s" %r' % (node.getRoleName(), node.name, text_of(node)) if node else 'nothing focused'


def find(app, role, name=None, predicate=None):
    for node in walk(app):
        if (role is None or node.getRole() == role) and (name is None or node.name == name) and (predicate is None or predicate(node)):
            return node
    return None


class Session:
    def __init__(self, platform, bindir):
        self.platform = platform
        self.bindir = bindir
        self.tmp = tempfile.mkdtemp(prefix='zf-session-')
        self.runtime = os.path.join(self.tmp, 'runtime')
        os.makedirs(self.runtime, mode=0o700)
        self.children = []
        self.env = dict(os.environ)
        self.env.update(XDG_RUNTIME_DIR=self.runtime, XDG_CONFIG_HOME=os.path.join(self.tmp, 'config'),
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', LC_ALL='C.UTF-8', QT_QPA_PLATFORM=platform if platform == 'wayland' else 'xcb')
        self.env.pop('WAYLAND_DISPLAY', None)
        if platform == 'sway':
            self.env['QT_QPA_PLATFORM'] = 'wayland'
            self.env.pop('DISPLAY', None)
            self.start_sway()
        else:
            self.start_x()
        if platform == 'wayland':
            self.start_weston()
        self.start_bus()

    def spawn(self, argv, log, **kw):
        out = open(os.path.join(self.tmp, log), 'w')
        process = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT, env=kw.pop('env', self.env), **kw)
        self.children.append(process)
        return process

    def start_x(self):
        read, write = os.pipe()
        self.spawn(['Xvfb', '-displayfd', str(write), '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                   'xvfb.log', pass_fds=(write,))
        os.close(write)
        number = b''
        end = time.monotonic() + 20
        while not number.endswith(b'\n') and time.monotonic() < end:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            fatal('the virtual X server started')
        self.env['DISPLAY'] = ':' + number.decode().strip()
        # A window manager's part that the programs rely on here: nothing. Without one, an X client
        # that activates its window gets the keyboard.

    def start_weston(self):
        config = os.path.join(self.tmp, 'weston.ini')
        with open(config, 'w') as ini:
            # No on-screen keyboard: it would cover the worksheet.
            ini.write('[core]\nidle-time=0\n[input-method]\npath=/bin/true\n[shell]\nlocking=false\n')
        socket = 'zf-wayland-0'
        self.weston = self.spawn(['weston', '--backend=x11-backend.so', '--use-pixman', '--width=1200', '--height=1000',
                                  '--socket=' + socket, '--config=' + config], 'weston.log')
        if not wait_for(lambda: os.path.exists(os.path.join(self.runtime, socket)), 20):
            fatal('weston started (see %s/weston.log)' % self.tmp)
        self.env['WAYLAND_DISPLAY'] = socket
        # weston's output window must have the X keyboard for its seat to get the keys.
        window = wait_for(lambda: self.xdotool('search', '--class', 'weston').split(), 10)
        if not window:
            fatal('weston showed its output window')
        self.xdotool('windowfocus', window[0])

    def start_sway(self):
        config = os.path.join(self.tmp, 'sway.config')
        with open(config, 'w') as f:
            f.write('output HEADLESS-1 resolution 1280x1024\n')
        os.chmod(self.tmp, 0o755)
        os.chmod(config, 0o644)
        env = {'PATH': '/usr/bin:/bin', 'XDG_RUNTIME_DIR': self.runtime, 'WLR_BACKENDS': 'headless',
               'WLR_LIBINPUT_NO_DEVICES': '1', 'WLR_RENDERER': 'pixman'}
        argv = ['sway', '-c', config]
        if os.getuid() == 0:
            # sway will not run as root: the compositor runs as nobody, the programs as they are.
            os.chown(self.runtime, 65534, 65534)
            argv = ['setpriv', '--reuid=65534', '--regid=65534', '--clear-groups'] + argv
        self.spawn(argv, 'sway.log', env=env)
        socket = wait_for(lambda: [n for n in os.listdir(self.runtime) if re.fullmatch(r'wayland-\d+', n)], 20)
        if not socket:
            fatal('sway started (see %s/sway.log)' % self.tmp)
        self.env['WAYLAND_DISPLAY'] = socket[0]
        if os.getuid() == 0:
            # The programs keep a runtime folder of their own: Qt refuses one that another user
            # owns and falls back to a folder shared by every copy on the machine, where the tour's
            # one-copy lock would then meet any other tour running there. They reach sway's socket
            # by its full path.
            own = os.path.join(self.tmp, 'runtime-programs')
            os.makedirs(own, mode=0o700)
            self.env['XDG_RUNTIME_DIR'] = own
            self.env['WAYLAND_DISPLAY'] = os.path.join(self.runtime, socket[0])
        # A virtual keyboard that stays for the whole session, as a real one would: without it the
        # seat would lose its keyboard, and the program the keyboard focus, each time a wtype ends.
        self.spawn(['wtype', '-s', '3600000'], 'wtype-hold.log')
        time.sleep(0.5)

    def start_bus(self):
        launcher = '/usr/libexec/at-spi-bus-launcher'
        if not os.path.exists(launcher):
            fatal('the accessibility bus launcher is installed (at-spi2-core)')
        self.spawn([launcher, '--launch-immediately'], 'at-spi.log')
        time.sleep(0.5)

    def xdotool(self, *args):
        return subprocess.run(['xdotool', *args], env=self.env, capture_output=True, text=True).stdout

    def send(self, *steps):
        """Key presses ("Tab", "ctrl+a") and texts ("=1000") in turn, as one act of the user (on sway
        one wtype)."""
        if self.platform == 'sway':
            # The client binds the keyboard only once the seat says it has one: wait before the
            # first key, or it goes to no keyboard.
            argv = ['wtype', '-s', '300', '-d', '40']
            for step in steps:
                if step.startswith('='):
                    argv.append(step[1:])
                    continue
                *modifiers, key = step.split('+')
                for modifier in modifiers:
                    argv += ['-M', modifier]
                argv += ['-k', key]
                for modifier in reversed(modifiers):
                    argv += ['-m', modifier]
            subprocess.run(argv, env=self.env)
        else:
            for step in steps:
                if step.startswith('='):
                    self.xdotool('type', '--delay', '40', step[1:])
                else:
                    self.xdotool('key', '--delay', '40', step)
                time.sleep(0.1)
        time.sleep(0.3)

    def keys(self, *names):
        for name in names:
            self.send(name)

    def type(self, text):
        self.send('=' + text)

    def run_program(self, name, *args):
        env = dict(self.env)
        if self.platform != 'x11':
            env['WAYLAND_DEBUG'] = 'client'
        process = self.spawn([os.path.join(self.bindir, name), *args], name + '.log', env=env)
        # A loaded machine can take a while to start a program and its accessibility bridge.
        app = wait_for(lambda: application(name), 60)
        if not app:
            state = 'still running' if process.poll() is None else 'ended with %s' % process.returncode
            print(self.log(name + '.log')[-2000:], flush=True)
            fatal('%s is on the accessibility bus (the program %s)' % (name, state))
        return process, app

    def log(self, name):
        with open(os.path.join(self.tmp, name), errors='replace') as f:
            return f.read()

    def close(self):
        for process in reversed(self.children):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        if not failures:
            shutil.rmtree(self.tmp, ignore_errors=True)
        else:
            print('logs kept in', self.tmp)


def title_bar(log, title, content_height):
    """How the toplevel titled title gets its title bar, from the client's protocol log: 'server'
    when the compositor draws its decoration, 'client N' when the client's own frame makes its
    window N pixels high, taller than its content; None when it has none."""
    toplevel_of = {}
    for surface, toplevel in re.findall(r'xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)', log):
        toplevel_of[toplevel] = surface
    toplevels = set(re.findall(r'xdg_toplevel@(\d+)\.set_title\("%s"\)' % re.escape(title), log))
    decorations = {d for d, t in re.findall(r'get_toplevel_decoration\(new id zxdg_toplevel_decoration_v1@(\d+), xdg_toplevel@(\d+)\)', log)
                   if t in toplevels}
    if any(re.search(r'zxdg_toplevel_decoration_v1@%s\.configure\(2\)' % d, log) for d in decorations):
        return 'server'
    surfaces = {toplevel_of.get(t) for t in toplevels}
    heights = [int(h) for surface, h in re.findall(r'xdg_surface@(\d+)\.set_window_geometry\(-?\d+, -?\d+, \d+, (\d+)\)', log)
               if surface in surfaces]
    if heights and max(heights) > content_height:
        return 'client %d' % max(heights)
    return None


def worksheet_steps(session):
    process, app = session.run_program('tabulo', 'growth')
    sheet = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, 'How Fast Can Your Business Grow?', showing))
    if not check(sheet is not None, 'the growth worksheet opens with its caption'):
        return
    equity = find(sheet, pyatspi.ROLE_TEXT, "Owner's Equity")
    check(wait_for(lambda: equity.getState().contains(pyatspi.STATE_FOCUSED)), 'its first entry field has the focus')
    check(find(sheet, pyatspi.ROLE_PUSH_BUTTON, 'OK') is None, 'the hidden default button is not shown to screen readers')
    check(find(sheet, pyatspi.ROLE_FILLER) is None, 'nor are the frames around the fields')

    def help_box():
        return find(app, pyatspi.ROLE_TOOL_TIP, predicate=showing)

    session.keys('F1')
    box = wait_for(help_box)
    check(box is not None and box.name.startswith('Owner’s equity represents'), 'F1 shows the field\'s help as a tool tip')
    session.keys('Escape')
    check(wait_for(lambda: help_box() is None), 'Escape closes it')
    check(showing(sheet), 'and leaves the worksheet open')
    session.type('7')
    check(wait_for(lambda: text_of(equity) == '7'), 'typing goes to the field again (%r)' % text_of(equity))

    session.keys('F1')
    check(wait_for(help_box) is not None, 'F1 shows the help again')
    before = text_of(equity)
    session.type('9')
    check(text_of(equity) == before, 'a key typed while the help is open goes nowhere (%r)' % text_of(equity))
    session.keys('Return')
    check(wait_for(lambda: help_box() is None), 'Enter closes it')

    if session.platform == 'x11':
        # Clicks: the screen's coordinates are known on X11 alone. The box holds the pointer, so
        # a click on another field closes it and goes nowhere.
        sales = find(sheet, pyatspi.ROLE_TEXT, 'Annual Sales')
        extent = sales.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        session.keys('F1')
        check(wait_for(help_box) is not None, 'F1 shows the help once more')
        session.xdotool('mousemove', str(extent.x + 10), str(extent.y + extent.height // 2))
        session.xdotool('click', '3')
        time.sleep(0.4)
        check(help_box() is not None, 'a right click leaves it open')
        session.xdotool('click', '1')
        check(wait_for(lambda: help_box() is None), 'a left click on another field closes it')
        check(equity.getState().contains(pyatspi.STATE_FOCUSED), 'and the click reached no field')

    button = find(sheet, pyatspi.ROLE_PUSH_BUTTON, 'Help for Annual Sales')
    button.queryAction().doAction(0)
    box = wait_for(help_box)
    check(box is not None and box.name.startswith('Enter an amount here'), '"?" shows its help')
    session.keys('Escape')
    check(wait_for(lambda: help_box() is None), 'Escape closes that one too')

    # A pass that changes the results is announced once, as a notification a screen reader speaks.
    events = Events('object:state-changed:showing')
    net_income = find(sheet, pyatspi.ROLE_TEXT, 'Net Income')
    for entry in ('80000', '100000'):
        session.send('ctrl+a', '=' + entry, 'Tab')
    check(wait_for(lambda: net_income.getState().contains(pyatspi.STATE_FOCUSED)), 'Tab moves along the entry fields (%s)' % focused_name(app))
    events.clear()
    session.send('ctrl+a', '=20000', 'Tab')
    expected = ('Your sustainable growth rate: 25%, Sales - Next Year: $125,000.00, '
                'Sales - Year 2: $156,250.00, Sales - Year 3: $195,312.50')
    said = lambda: [e for e in events.seen if e[1] == 'notification' and e[3] == 1]
    wait_for(said, 5)
    time.sleep(0.5)
    pump()
    check([e[2] for e in said()] == [expected], 'the pass is announced once: %s' % [e[2] for e in said()])
    events.clear()
    session.send('shift+Tab', 'Tab')
    time.sleep(0.5)
    pump()
    check(not said(), 'a pass that changes nothing says nothing')
    for _ in range(8):
        if wait_for(lambda: equity.getState().contains(pyatspi.STATE_FOCUSED), 0.5):
            break
        session.keys('shift+Tab')
    check(equity.getState().contains(pyatspi.STATE_FOCUSED), 'Shift+Tab goes back to the first field')

    # A refusal: its box, then the focus back on the field.
    session.send('ctrl+a', '=x', 'Tab')
    refusal = wait_for(lambda: find(app, pyatspi.ROLE_ALERT, TITLE, showing) or find(app, pyatspi.ROLE_DIALOG, TITLE, showing))
    check(refusal is not None, 'a refused entry shows a box captioned "%s"' % TITLE)
    if refusal is not None and session.platform != 'x11':
        extent = refusal.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        bar = wait_for(lambda: title_bar(session.log('tabulo.log'), TITLE, extent.height), 3)
        check(bar is not None, 'the box has a title bar (%s; content %d px high)' % (bar, extent.height))
    session.keys('Return')
    check(wait_for(lambda: equity.getState().contains(pyatspi.STATE_FOCUSED)), 'closing it gives the focus back to the field')
    if session.platform != 'x11':
        log = session.log('tabulo.log')
        check('set_app_id("org.zenfold.tabulo")' in log, 'the window\'s app_id is its desktop entry\'s name')
        check(not re.search(r'xdg_popup@\d+\.popup_done', log), 'no pop-up was dismissed by the compositor')
    session.send('ctrl+a', '=1000', 'Tab')  # what is saved is what the last pass read
    session.keys('Escape')
    check(wait_for(lambda: process.poll() is not None, 10) and process.returncode == 0, 'Escape closes the worksheet and the program')
    profile = os.path.join(session.env['XDG_CONFIG_HOME'], 'zenfold', 'TABULO.INI')
    saved = open(profile, errors='replace').read() if os.path.exists(profile) else ''
    check(re.search(r'^OwnersEquity=\$1,?000\.00', saved, re.M) is not None, 'and saves the entry')


def tour_steps(session):
    process, app = session.run_program('rovex')
    window = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, 'Zenfold Overview', showing))
    if not check(window is not None, 'the tour opens its window'):
        return
    extent = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    print('      its client area is %d×%d' % (extent.width, extent.height))
    time.sleep(2)
    unnamed = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_FILLER and not n.name]
    check(not unnamed, 'its tree holds no unnamed fillers (%d)' % len(unnamed))
    hidden = [n for n in walk(window) if n is not window and not showing(n)]
    check(not hidden, 'nor controls that are not shown (%d)' % len(hidden))
    if session.platform != 'x11':
        check(wait_for(lambda: 'set_app_id("org.zenfold.rovex")' in session.log('rovex.log')), 'the tour\'s app_id is its desktop entry\'s name')
    process.terminate()
    check(wait_for(lambda: process.poll() is not None, 15), 'it ends when asked to')


def main():
    platform, bindir = sys.argv[1], os.path.abspath(sys.argv[2])
    tools = {'x11': ['Xvfb', 'xdotool'], 'wayland': ['Xvfb', 'xdotool', 'weston'], 'sway': ['sway', 'wtype']}
    for tool in tools[platform]:
        if not shutil.which(tool):
            fatal('%s is installed (deps/debian-packages.txt)' % tool)
    session = Session(platform, bindir)
    try:
        print('== the worksheet program on', platform)
        worksheet_steps(session)
        print('== the tour on', platform)
        tour_steps(session)
    finally:
        session.close()
    print('%d checks passed, %d failed' % (len(passes), len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
