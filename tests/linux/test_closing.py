"""The ways in which a run ends, and the state that the page keeps."""

import os
import signal
import subprocess

from harness import ERROR_TITLE, ProjectTest, await_value

# Shows what the last run stored as its title, and stores more when it is unloaded.
KEEPS_STATE = """<script>
  document.title = 'state:' + (localStorage.state || '');
  const keep = what => localStorage.state = (localStorage.state || '') + what;
  localStorage.clear();
  onpagehide = () => keep('pagehide ');
  onunload = () => keep('unload');
</script>"""


class Closing(ProjectTest):
    def assert_kept(self, state):
        run = self.start()
        run.await_title("state:" + state)
        self.close(run)

    def test_close_unloads_the_page_and_removes_the_registration(self):
        self.name = "My Course.bin"
        self.page(KEEPS_STATE)
        run = self.start()
        run.await_title("state:")
        self.assertEqual((self.key / self.name).read_text(), "dword:0000270f\n")
        self.close(run)
        self.assertTrue(self.key.is_dir())
        self.assert_kept("pagehide unload")

    def test_nothing_that_a_page_does_keeps_it_from_unloading(self):
        cases = {
            "asks before leaving": "onbeforeunload = () => 'Stay?'; say('ready')",
            "waits for an answer": "setTimeout(() => { say('ready'); alert('Well?') })",
            "moves to an anchor when hidden": "onblur = document.onvisibilitychange = () => location.hash += 'x'; say('ready')",
            "keeps moving to an anchor": "setInterval(() => { for (const end = Date.now() + 9; Date.now() < end;); location = '#x' }); say('ready')",
            "frames keep completing": "document.body.innerHTML = '<iframe src=frame.html></iframe>'.repeat(5); say('ready')",
        }
        for name, script in cases.items():
            with self.subTest(name):
                self.folder = self.root / name
                self.page(name="frame.html", body="<script>setTimeout(() => location.reload())</script>")
                self.page(KEEPS_STATE + f"<script>onkeydown = () => {{ {script} }}</script>")
                run = self.start()
                run.await_title("state:")
                run.press("a")
                self.await_said("ready")
                self.close(run)
                self.assert_kept("pagehide unload")

    def test_parsed_page_and_its_frame_unload_once_whatever_has_not_arrived(self):
        notes = """<script>for (const type of ['load', 'beforeunload', 'pagehide', 'unload'])
          addEventListener(type, () => localStorage[document.title] = (localStorage[document.title] || '') + type + ' ', true);
          addEventListener('DOMContentLoaded', () => say('parsed'));
        </script>"""
        never = f"src={self.server.address}/never"
        left = "beforeunload pagehide unload"
        cases = {  # what the page and the frame wait for, and the events of each
            "image": (f"<img {never}>", "", f"{left} / load {left}"),
            "script in the frame": ("", f"<script async {never}></script>", f"{left} / {left}"),
            "frame in the frame": ("", f"<iframe {never}></iframe>", f"{left} / {left}"),
        }
        for name, (page, frame, events) in cases.items():
            with self.subTest(name):
                self.folder = self.root / name
                self.page(notes + page + "<iframe src=frame.html></iframe>")
                self.page(notes + frame, name="frame.html", title="Frame")
                run = self.start()
                self.await_said("parsed")
                self.await_said("parsed")
                run.await_title("Page")
                self.close(run)
                self.page("<script>document.title = localStorage.Page + '/ ' + localStorage.Frame</script>")
                run = self.start()
                run.await_title(events)
                self.close(run)

    def test_page_closes_its_window(self):
        store = "localStorage.state = 'x'.repeat(9); localStorage.more = 'y'.repeat(1e6);"
        cases = {
            "at once": {"player.html": f"<script>{store} window.close()</script>"},
            "after a link": {
                "player.html": "<a href=next.html></a><script>onload = () => setTimeout(() => document.links[0].click())</script>",
                "next.html": f"<script>if (history.length > 1) {{ {store} window.close() }}</script>",
            },
            "from a frame": {
                "player.html": "<script>history.pushState(1, '')</script><iframe src=frame.html></iframe>",
                "frame.html": f"<script>{store} top.close()</script>",
            },
            "in a rewritten document": {
                "player.html": f"<script>onload = () => setTimeout(() => {{ document.open(); {store} window.close() }})</script>"
            },
            "with globals of its own": {
                "player.html": f"<script>function Event() {{}} function dispatchEvent() {{}} {store} window.close()</script>"
            },
            "and then hangs": {"player.html": f"<script>{store} window.close(); for (;;);</script>"},
        }
        for name, pages in cases.items():
            with self.subTest(name):
                self.folder = self.root / name
                for file, body in pages.items():
                    self.page(body, name=file)
                self.assert_ends(self.start())
                self.page("<script>document.title = localStorage.state + localStorage.more.length</script>")
                run = self.start()
                run.await_title("x" * 9 + "1000000")
                self.close(run)

    def test_log_off_unloads_the_page_and_leaves_the_registration(self):
        # A real log-off signals every process, not only ours.
        for number, send in ((signal.SIGTERM, os.kill), (signal.SIGHUP, os.killpg)):
            with self.subTest(number.name):
                self.folder = self.root / number.name
                self.page(KEEPS_STATE)
                run = self.start()
                run.await_title("state:")
                send(run.process.pid, number)
                self.assert_ends(run, registered=True)
                self.assert_kept("pagehide unload")

    def test_stuck_pages_do_not_keep_the_run_alive(self):
        cases = {
            "endless script": "say('ready'); for (;;);",
            "endless unload handler": "onunload = () => { for (;;); }; say('ready')",
        }
        for name, script in cases.items():
            with self.subTest(name):
                self.page(f"<script>{script}</script>")
                run = self.start()
                self.await_said("ready")
                run.request_close()
                await_value(run.windows, [])
                self.assertIsNone(run.process.poll(), "the window goes first")
                self.assert_ends(run)

    def test_server_that_never_answers(self):
        self.settings(Page=self.server.address + "/never?asked")
        run = self.start()
        self.await_said("asked")
        self.assertEqual(run.title(), "")
        self.close(run)

    def test_killed_renderer_gives_way_to_the_error_page(self):
        self.page()
        run = self.start()
        run.await_title("Page")
        (renderer,) = (n for n, name in run.processes().items() if name.startswith("WebKitWeb"))
        os.kill(renderer, signal.SIGKILL)
        run.await_title(ERROR_TITLE)
        self.close(run)

    def test_two_runs_share_one_registration(self):
        self.page()
        runs = [self.start(), self.start()]
        for run in runs:
            run.await_title("Page")
        for run in runs:
            self.close(run)

    def test_key_that_cannot_be_created_is_passed_over(self):
        self.environment["XDG_STATE_HOME"] = str(self.page())
        run = self.start()
        run.await_title("Page")
        self.close(run)

    def test_value_that_cannot_be_written_ends_the_run_with_a_box(self):
        (self.key / self.name).mkdir(parents=True)
        run = self.start()
        run.await_title("Application Error")
        run.press("Return")
        self.assertEqual(run.process.wait(30), 1)

    def test_without_a_display_the_report_goes_to_standard_error(self):
        del self.environment["DISPLAY"]
        result = subprocess.run([self.install()], env=self.environment, capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"Application Error\nException \w+ in module quorvel at [0-9a-f]{8}\.\n.+\.\n$")
