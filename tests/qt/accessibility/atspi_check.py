#!/usr/bin/python3
"""What a Linux screen reader gets from the real program, through AT-SPI.

Starts the program under a private Xvfb screen, on a private D-Bus session
with its own AT-SPI bus, and reads it as a screen reader does, by pyatspi:
every window is a window ("frame"); the Date window's lights are status
indicators and the About window's mail link is a link named by its address;
with the fraction section hidden its controls are not showing, and the
screen reader is told as it happens; and "=", the red "?", Convert and
Analyze are announced at once, as a notification that shows itself.

    atspi_check.py PROGRAM FEEDBACK_ADDRESS

Needs Xvfb, dbus-run-session (dbus-daemon), at-spi2-core and python3-pyatspi;
exits 77 (skipped) when one is missing. Prints what it checks, and ends with
"N passed, N failed".
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

# Skipped (77) where a tool is missing, unless the test command asks that
# nothing be skipped: it installs every one, so a missing one is a fault.
SKIP = 1 if os.environ.get("TEMPOVEX_NO_SKIP") == "1" else 77


def Reexec_under_a_private_bus():
    """Runs this script again inside a D-Bus session of its own, with a
    runtime folder of its own, so that the AT-SPI bus the session starts
    (its socket lives in the runtime folder) is this run's alone and is gone
    with it, however many runs go on side by side."""
    if os.environ.get("TEMPOVEX_ATSPI_PRIVATE_BUS") == "1":
        return
    runner = shutil.which("dbus-run-session")
    if not runner:
        print("skipped: dbus-run-session (dbus-daemon) is not installed")
        sys.exit(SKIP)
    runtime = tempfile.mkdtemp(prefix="tempovex-atspi-")
    os.chmod(runtime, 0o700)
    env = dict(os.environ, TEMPOVEX_ATSPI_PRIVATE_BUS="1", XDG_RUNTIME_DIR=runtime)
    # No other session's bus or screen may be reached by mistake.
    for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    try:
        status = subprocess.call([runner, "--", sys.executable] + sys.argv, env=env)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(status)


Reexec_under_a_private_bus()

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
except (ImportError, ValueError) as error:
    print(f"skipped: pyatspi is not available ({error})")
    sys.exit(SKIP)

if not shutil.which("Xvfb"):
    print("skipped: Xvfb is not installed")
    sys.exit(SKIP)

program, address = sys.argv[1], sys.argv[2]
results = {"passed": 0, "failed": 0}


def Check(what, ok, detail=""):
    results["passed" if ok else "failed"] += 1
    print(("PASS  " if ok else "FAIL  ") + what + ("" if ok else f": {detail}"), flush=True)
    return ok


def Pump(seconds):
    """Lets the events that have come in reach the listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


# How long any one wait may take on a loaded machine; each ends as soon as
# what it waits for has come.
PATIENCE = 30.0


def WaitFor(condition, seconds=PATIENCE):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        Pump(0.05)
    return condition()


def States(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def Showing(accessible):
    return {"showing", "visible"} <= States(accessible)


def Find(root, role, name):
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRoleName() == role and a.name == name, True
    )


def Press(root, role, name):
    target = Find(root, role, name)
    if target is None:
        raise LookupError(f'no {role} "{name}"')
    target.queryAction().doAction(0)
    Pump(0.05)


def Type(root, name, text):
    field = Find(root, "text", name)
    if field is None:
        raise LookupError(f'no text field "{name}"')
    field.queryEditableText().setTextContents(text)
    WaitFor(lambda: field.queryText().getText(0, -1) == text)


class Listener:
    """The events a screen reader would hear: shown and hidden objects, and
    names that change."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(
            self.Hear, "object:state-changed:showing", "object:property-change:accessible-name"
        )

    def Hear(self, event):
        self.events.append(event)

    def Take(self):
        taken, self.events = self.events, []
        return taken

    def Announced(self, seconds=PATIENCE):
        """The names of the notifications that showed themselves."""
        spoken = []

        def Heard():
            for e in self.Take():
                if e.type.startswith("object:state-changed:showing") and e.detail1 == 1:
                    if e.source.getRoleName() == "notification":
                        spoken.append(e.source.name)
            return spoken

        WaitFor(Heard, seconds)
        return spoken


def Application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Tempovex":
            return app
    return None


def Window(app, title):
    return WaitFor(lambda: next((w for w in app if w is not None and w.name == title), None))


def Heard(listen, fractions, shown):
    """Waits until the screen reader has been told that every control of
    the fraction tools came into view (shown) or went out of it; the
    sources of those events."""
    told = []

    def All():
        told.extend(e.source for e in listen.Take()
                    if e.type.endswith("showing") and e.detail1 == (1 if shown else 0))
        return all(any(a == t for t in told) for a in fractions)

    WaitFor(All)
    return told


def Warm(listen, main):
    """Waits until the program sends the events a screen reader asked for:
    it starts to once it has heard of the listener, at a moment of its own.
    Hides and shows the fraction section until a change is heard, and
    leaves it shown."""
    hide = Find(main, "menu item", "Hide Fraction Section")
    for _ in range(int(PATIENCE)):
        listen.Take()
        hide.queryAction().doAction(0)
        heard = WaitFor(lambda: any(e.type.endswith("showing") for e in listen.events), 1.0)
        hide.queryAction().doAction(0)
        if heard:
            break
    field = Find(main, "text", "Fraction Converter, time value")
    WaitFor(lambda: field is None or Showing(field))
    Pump(0.2)
    listen.Take()


def Run(app, listen):
    main = Window(app, "Tempovex v2")
    Check("Main is a window", main is not None and main.getRoleName() == "frame")

    # The windows, each opened as a user does, from the menus.
    Press(app, "menu item", "Standard\\Military Time Converter")
    Press(app, "menu item", "Date Analysis Engine")
    Press(app, "menu item", "About")
    date = Window(app, "Date Analysis")
    Press(date, "menu item", "Information")
    for title in [
        "Tempovex v2",
        "Standard\\Military Time Converter",
        "Date Analysis",
        "About Tempovex v2",
        "Information",
    ]:
        window = Window(app, title)
        role = window.getRoleName() if window else None
        Check(f'"{title}" is a window (frame)', role == "frame", f"role {role}")

    for light in ["Theoretical: off", "Factual: off"]:
        found = WaitFor(lambda: Find(date, "status bar", light))
        Check(f'the light "{light}" is a status bar', found is not None)
    about = Window(app, "About Tempovex v2")
    link = WaitFor(lambda: Find(about, "link", address))
    Check(f'the mail link is a link named "{address}"', link is not None)
    if link is not None:
        Check(
            'the link says "Send feedback by mail"',
            link.description == "Send feedback by mail",
            link.description,
        )

    # The fraction section hidden and back.
    fractions = [
        a for a in pyatspi.findAllDescendants(main, lambda a: a is not None and a.getRoleName() in
                                              ("text", "push button", "radio button"))
        if a.name.startswith(("Fraction", "Convert", "Create", "Clear the Fraction", "Time value",
                              "Result in"))
    ]
    add = Find(main, "push button", "Add")
    Check("the fraction tools have their controls", len(fractions) == 17, f"{len(fractions)} found")
    Check("the fraction tools show at first", all(Showing(a) for a in fractions))
    listen.Take()
    Press(main, "menu item", "Hide Fraction Section")
    hidden = Heard(listen, fractions, False)
    WaitFor(lambda: not any(Showing(a) for a in fractions))
    Check(
        "hidden, none of the fraction tools' controls is showing",
        not any(Showing(a) for a in fractions),
        [a.name for a in fractions if Showing(a)],
    )
    Check("the calculator still shows", Showing(add))
    Check(
        "the screen reader was told each went out of view",
        all(any(a == h for h in hidden) for a in fractions),
        [a.name for a in fractions if not any(a == h for h in hidden)],
    )
    Press(main, "menu item", "Hide Fraction Section")
    shown = Heard(listen, fractions, True)
    WaitFor(lambda: all(Showing(a) for a in fractions))
    Check("back, they show again", all(Showing(a) for a in fractions))
    Check(
        "and the screen reader was told so",
        all(any(a == s for s in shown) for a in fractions),
        [a.name for a in fractions if not any(a == s for s in shown)],
    )

    # Results spoken at once.
    listen.Take()
    Press(main, "push button", "Calculate")
    heard = listen.Announced()
    Check('"=" without an operator: "Choose an operator first" is heard',
          "Choose an operator first" in heard, heard)
    for name, text in [("First set, hours", "1"), ("First set, minutes", "30"),
                       ("First set, seconds", "15")]:
        Type(main, name, text)
    Press(main, "push button", "Add")
    # The program takes a press in its own time: the second set is typed
    # only once "+" has cleared it, or the clearing would come after.
    WaitFor(lambda: Find(main, "label", "Operator: plus"))
    for name, text in [("Second set, hours", "0"), ("Second set, minutes", "45"),
                       ("Second set, seconds", "15")]:
        Type(main, name, text)
    listen.Take()
    Press(main, "push button", "Calculate")
    heard = listen.Announced()
    Check('"=" is heard: "Result 2 hours 15 minutes 30 seconds"',
          heard == ["Result 2 hours 15 minutes 30 seconds"], heard)

    Type(main, "Fraction Converter, time value", "1.5")
    Press(main, "radio button", "Time value in hours")
    listen.Take()
    Press(main, "push button", "Convert the time value")
    heard = listen.Announced()
    Check('Convert is heard: "Result 1 hour 30 minutes 0 seconds"',
          heard == ["Result 1 hour 30 minutes 0 seconds"], heard)

    Type(date, "Year", "2000")
    listen.Take()
    Press(date, "push button", "Analyze")
    heard = listen.Announced()
    Check('Analyze is heard: "Saturday, factual"', heard == ["Saturday, factual"], heard)


def main():
    work = tempfile.mkdtemp(prefix="tempovex-atspi-")
    os.chmod(work, 0o700)
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    tempovex = None
    try:
        if not display:
            print("FAIL  Xvfb did not start")
            return 1
        env = dict(
            os.environ,
            DISPLAY=":" + display,
            QT_QPA_PLATFORM="xcb",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            XDG_RUNTIME_DIR=work,
            # The program's Tape in this run's folder, not the user's.
            XDG_DATA_HOME=work,
            LC_ALL="C.UTF-8",
        )
        os.environ["DISPLAY"] = env["DISPLAY"]
        tempovex = subprocess.Popen([program], env=env)
        app = WaitFor(Application, 2 * PATIENCE)
        if not Check("the program is on the AT-SPI bus", app is not None,
                     f"not found in {2 * PATIENCE:.0f} s"):
            return 1
        # Listening once the program is up, as a screen reader started
        # before it would be by then: the program hears of the listener and
        # starts sending the events asked for.
        listen = Listener()
        try:
            main_window = Window(app, "Tempovex v2")
            if main_window is not None:
                Warm(listen, main_window)
            Run(app, listen)
        except Exception as error:  # a missing object ends the check, counted
            Check("the check ran to its end", False, repr(error))
    finally:
        if tempovex:
            tempovex.terminate()
            try:
                tempovex.wait(5)
            except subprocess.TimeoutExpired:
                tempovex.kill()
        xvfb.terminate()
        xvfb.wait(5)
        shutil.rmtree(work, ignore_errors=True)
    print(f"{results['passed']} passed, {results['failed']} failed", flush=True)
    return 0 if results["failed"] == 0 else 1


sys.exit(main())
