"""Runs the real executable as a person would, and listens to what its pages say."""

import contextlib
import http.server
import os
import queue
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import unittest
import urllib.parse
from pathlib import Path

PATIENCE = 30  # seconds before a wait counts as failed; nothing waits for a fixed time
ERROR_TITLE = "The page cannot be shown"
KEY = "quorvel/HKEY_CURRENT_USER/SOFTWARE/Microsoft/Internet Explorer/MAIN/FeatureControl/FEATURE_BROWSER_EMULATION"


def tool(*command):
    return subprocess.run([str(word) for word in command], capture_output=True, text=True).stdout


def await_value(read, expected):
    deadline = time.monotonic() + PATIENCE
    while (value := read()) != expected:
        if time.monotonic() > deadline:
            raise AssertionError(f"expected {expected!r}, but it stayed {value!r}")
        time.sleep(0.01)


class Server(http.server.ThreadingHTTPServer):
    """Hears "/say?text", serves its `pages` and "/attachment?name", and never answers anything else."""

    def __init__(self):
        super().__init__(("127.0.0.1", 0), self.Handler)
        self.address = f"http://127.0.0.1:{self.server_port}"
        self.said = queue.Queue()
        self.pages = {}
        self.over = threading.Event()
        threading.Thread(target=self.serve_forever, args=(0.01,)).start()

    def close(self):
        self.over.set()
        self.shutdown()
        self.server_close()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            path, _, query = self.path.partition("?")
            if path == "/attachment":
                return self.attach(query)
            if path not in self.server.pages:
                self.server.said.put(urllib.parse.unquote(query))
                if path != "/say":
                    self.server.over.wait()
                    return
            self.send_response(200)
            self.send_header("Access-Control-Allow-Origin", "*")
            self.send_header("Cache-Control", "no-store")
            self.send_header("Content-Type", "text/html")
            self.end_headers()
            self.wfile.write(self.server.pages.get(path, "").encode())

        def attach(self, name):
            """Offers a file that has no end, and tells when the browser has hung up."""
            self.send_response(200)
            self.send_header("Content-Disposition", f'attachment; filename="{name}"')
            self.send_header("Content-Type", "application/octet-stream")
            self.end_headers()
            with contextlib.suppress(ConnectionError):
                self.wfile.write(bytes(4096))
                self.rfile.read()
            self.server.said.put("hung up")

        def log_message(self, *_):
            pass


class Run:
    """One run of the program, in a process group of its own."""

    def __init__(self, command, environment, cwd):
        self.process = subprocess.Popen(command, env=environment, cwd=cwd, start_new_session=True)
        self._window = None

    def windows(self):
        rows = [row.split() for row in tool("wmctrl", "-lp").splitlines()]
        return [row[0] for row in rows if row[2] == str(self.process.pid)]

    @property
    def window(self):
        if not self._window:
            await_value(lambda: len(self.windows()), 1)
            self._window = self.windows()[0]
        return self._window

    def attribute(self, name):
        return tool("xprop", "-id", self.window, name).strip()

    def title(self):
        return tool("xdotool", "getwindowname", self.window).removesuffix("\n")

    def await_title(self, title):
        await_value(self.title, title)

    def geometry(self):
        """Left, top, width and height of the client area."""
        info = tool("xwininfo", "-id", self.window)
        labels = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        return tuple(int(re.search(label + r": +(-?\d+)", info)[1]) for label in labels)

    def size(self):
        return self.geometry()[2:]

    def frame(self):
        """How far the frame extends to the left, right, top and bottom."""
        return tuple(map(int, re.findall(r"\d+", self.attribute("_NET_FRAME_EXTENTS"))))

    def press(self, *keys):
        await_value(lambda: tool("xdotool", "getactivewindow").strip(), str(int(self.window, 16)))
        tool("xdotool", "key", *keys)

    def request_close(self):
        tool("wmctrl", "-ic", self.window)

    def processes(self):
        """The names of the run's living processes, by their numbers."""
        found = {}
        for stat in Path("/proc").glob("[0-9]*/stat"):
            try:
                name, _, rest = stat.read_text(errors="replace").partition("(")[2].rpartition(")")
            except OSError:
                continue
            state, _, group = rest.split()[:3]
            if int(group) == self.process.pid and state != "Z":
                found[int(stat.parent.name)] = name
        return found

    def kill(self):
        if self.processes():
            os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()


class ProjectTest(unittest.TestCase):
    """Each test has a project folder, a home folder and a server of its own."""

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.folder = self.root / "project"
        self.name = "quorvel"
        self.key = self.root / "home/.local/state" / KEY
        self.environment = {
            "HOME": str(self.root / "home"),
            "DISPLAY": os.environ["DISPLAY"],
            "PATH": os.environ["PATH"],
            "LANG": "C.UTF-8",
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            "NO_AT_BRIDGE": "1",
        }
        self.server = Server()
        self.addCleanup(self.server.close)

    def write(self, name, content):
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content if isinstance(content, bytes) else content.encode())
        return path

    def html(self, title, body=""):
        """A page in which say(text) tells the test something, in order and without timers."""
        return f"""<!DOCTYPE html><meta charset="utf-8"><title>{title}</title>
            <script>function say(text) {{
              const request = new XMLHttpRequest();
              request.open('GET', '{self.server.address}/say?' + encodeURIComponent(text), false);
              request.send();
            }}</script><body>{body}"""

    def page(self, body="", name="player.html", title="Page"):
        return self.write(name, self.html(title, body))

    def settings(self, **values):
        self.write("loader.ini", "[Project]\r\n" + "".join(f"{k}={v}\r\n" for k, v in values.items()))

    def install(self):
        executable = self.folder / self.name
        if not executable.exists():
            self.folder.mkdir(parents=True, exist_ok=True)
            shutil.copy(os.environ["QUORVEL"], executable)
        return executable

    def start(self):
        run = Run([self.install()], self.environment, cwd=self.root)
        self.addCleanup(run.kill)
        return run

    def heard(self):
        return self.server.said.get(timeout=PATIENCE)

    def await_said(self, text):
        while self.heard() != text:
            pass

    def assert_ends(self, run, registered=False):
        self.assertEqual(run.process.wait(PATIENCE), 0)
        self.assertEqual(run.processes(), {})
        self.assertEqual((self.key / self.name).exists(), registered)

    def close(self, run):
        run.request_close()
        self.assert_ends(run)
