"""Which page opens, what it may do, its title and its keys."""

import io
import time
import wave
from pathlib import Path

from harness import ERROR_TITLE, ProjectTest, await_value, tool


class Pages(ProjectTest):
    def test_paths(self):
        self.folder = self.root / "a b#c%20d?e:f\\g é日"
        cases = {
            None: "player.html",
            "pages/start.html": "pages/start.html",
            r"pages\sub\x.html": "pages/sub/x.html",
            "a b#c%41?é.html": "a b#c%41?é.html",
            "intro:1.html": "intro:1.html",
            f"{self.root}/outside.html": self.root / "outside.html",
            f"file://{self.root}/by%20address.html?x#y": self.root / "by address.html",
        }
        for number, (setting, file) in enumerate(cases.items()):
            with self.subTest(setting):
                if setting:
                    self.settings(Page=setting)
                self.page(name=file, title=f"Päge {number} %s%n 😀")
                run = self.start()
                run.await_title(f"Päge {number} %s%n 😀")
                self.close(run)

    def test_whatever_opens_completes(self):
        self.write("archive.zip", b"PK\3\4" + bytes(100))
        self.write("picture.svg", '<svg xmlns="http://www.w3.org/2000/svg"><title>Picture</title></svg>')
        self.page(f"<img name=title src={self.server.address}/never>", name="named.html", title="Not the image")
        cases = {
            "missing.html": ERROR_TITLE,
            "archive.zip": ERROR_TITLE,
            "picture.svg": "Picture",
            "named.html": "Not the image",
            "": f"{self.folder}/",
        }
        for page, title in cases.items():
            with self.subTest(page):
                self.settings(Page=page)
                run = self.start()
                await_value(lambda: run.title().endswith(title), True)
                self.close(run)

    def test_title_follows_completions_alone(self):
        self.write("notes.txt", "Plain text has no title.")
        self.page(name="frame.html", title="Frame")
        self.server.pages["/frame"] = self.html("Foreign frame")
        self.page(
            title="First",
            body=f"""<iframe></iframe><script>onkeydown = ({{key}}) => ({{
              a() {{ document.title = 'By script'; setTimeout(() => requestAnimationFrame(() => say('set'))) }},
              b() {{ frames[0].location = 'frame.html' }},
              c() {{ document.title = 'With a foreign frame'; frames[0].location = '{self.server.address}/frame' }},
              d() {{ document.title = 'At an anchor'; location.hash = 'there' }},
              e() {{ location = 'notes.txt' }},
            }})[key]()</script>""",
        )
        run = self.start()
        run.await_title("First")
        run.press("a")
        self.await_said("set")
        self.assertEqual(run.title(), "First")
        for key, title in (("b", "By script"), ("c", "With a foreign frame"), ("d", "At an anchor"), ("e", "")):
            run.press(key)
            run.await_title(title)

    def test_huge_title_is_cut(self):
        self.page("<script>document.title = 'x'.repeat(2e7)</script>")
        run = self.start()
        run.await_title("x" * 1000)
        self.close(run)

    def test_each_key_reaches_the_page_once_without_a_click(self):
        self.page(
            """<input id=a><input id=b><script>
              const keys = [];
              onkeydown = ({key}) => key == 'Escape' ? say([a.value, b.value, ...keys].join(' '))
                                                     : key == 'Control' || keys.push(key);
            </script>"""
        )
        run = self.start()
        run.await_title("Page")
        run.press(*"Up Down Tab a b c d BackSpace Left x Home Delete Right y End z".split())
        run.press(*"ctrl+a ctrl+c Tab ctrl+v Escape".split())
        self.assertEqual(
            self.heard(),
            "byxcz byxcz ArrowUp ArrowDown Tab a b c d Backspace ArrowLeft x Home Delete ArrowRight y End z a c Tab v",
        )

    def test_local_page_uses_its_frames_files_and_sound(self):
        sound = io.BytesIO()
        with wave.open(sound, "wb") as file:
            file.setparams((1, 2, 8000, 0, "NONE", ""))
            file.writeframes(b"\0\x10\0\xf0" * 4000)
        self.write("sound.wav", sound.getvalue())
        self.write("data.txt", "sibling")
        self.page(name="frame.html", title="frame")
        self.page(
            """<iframe src=frame.html></iframe><script>onload = () => {
              say(frames[0].document.title);
              const request = new XMLHttpRequest();
              request.open('GET', 'data.txt', false);
              request.send();
              say(request.responseText);
              new Audio('sound.wav').play().then(() => say('playing'), error => say(error.name));
            }</script>"""
        )
        self.start()
        self.assertEqual([self.heard() for _ in range(3)], ["frame", "sibling", "playing"])

    def test_page_from_the_network_reaches_neither_files_nor_the_host(self):
        secret = self.write("secret.js", "say('ran')").as_uri()
        self.server.pages["/"] = self.html(
            "Remote",
            f"""<script src="{secret}"></script><script>
              const request = new XMLHttpRequest();
              request.onloadend = () => say(`[${{request.responseText}}] ${{!!window.webkit?.messageHandlers?.completed}}`);
              request.open('GET', '{secret}');
              request.send();
            </script>""",
        )
        self.settings(Page=self.server.address + "/")
        self.start()
        self.assertEqual(self.heard(), "[] false")

    def test_no_page_touches_the_files_of_the_user(self):
        home = self.root / "home"
        home.mkdir()
        files = {"thesis.odt": "Mine", "notes.txt": "Mine too"}
        for name, text in files.items():
            (home / name).write_text(text)
        self.write("notes.txt", "The project's")
        self.page(
            f"""<iframe></iframe><script>
              const save = (href, download) => Object.assign(document.createElement('a'), {{href, download}}).click();
              onkeydown = ({{key}}) => ({{
                a() {{ save(URL.createObjectURL(new Blob(['.'])), 'new.txt'); say('clicked') }},
                b() {{ save('notes.txt', 'notes.txt'); say('clicked') }},
                c() {{ frames[0].location = '{self.server.address}/attachment?thesis.odt' }},
                d() {{ location = '{self.server.address}/attachment?thesis.odt' }},
                e() {{ say('still here') }},
              }})[key]()</script>"""
        )
        run = self.start()
        run.await_title("Page")
        for key, answer in zip("abcde", ("clicked", "clicked", "hung up", "hung up", "still here")):
            run.press(key)
            self.assertEqual(self.heard(), answer)
        self.close(run)
        self.assertEqual({file.name: file.read_text() for file in home.iterdir() if file.is_file()}, files)

    def test_menu_of_a_link_offers_neither_a_window_nor_a_download(self):
        self.page(
            """<input id=field oninput="say(value)"><a href=there.html style="position: fixed; inset: 0"></a>
            <script>onkeydown = () => field.focus()</script>"""
        )
        run = self.start()
        run.await_title("Page")

        def menu_is_open():
            return len(tool("xdotool", "search", "--onlyvisible", "--pid", run.process.pid).split()) > 1

        tool("xdotool", "mousemove", "--window", run.window, 50, 50, "click", 3)
        await_value(menu_is_open, True)
        run.press("Home", "Down", "Return")  # from "Open Link" straight to "Copy Link Location"
        await_value(menu_is_open, False)
        run.press("ctrl+v")
        self.assertEqual(self.heard(), (self.folder / "there.html").as_uri())

    def test_idle_program_sleeps(self):
        self.page()
        run = self.start()
        run.await_title("Page")

        def activity():
            """The processor time used, and how often the main thread has woken."""
            process = Path(f"/proc/{run.process.pid}")
            return (process / "stat").read_text().split()[13:15], (process / "status").read_text().partition("voluntary")[2]

        def is_still_for_a_second():
            before = activity()
            time.sleep(1)
            return activity() == before

        await_value(is_still_for_a_second, True)
