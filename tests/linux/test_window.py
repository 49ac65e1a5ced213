"""Size, place, frame and icon, as "loader.ini" asks for them."""

import random
import re
import struct
import zlib

from harness import ProjectTest, await_value, tool

SCREEN = (1280, 1024)
MOTIF_MINIMIZE = 8
TELLS_SIZE = "<script>(onresize = () => say(innerWidth + 'x' + innerHeight))()</script>"


def bitmap(size, colour):
    header = struct.pack("<IiiHH24x", 40, size, 2 * size, 1, 32)
    return header + struct.pack("<I", colour) * size**2 + bytes((size + 31) // 32 * 4 * size)


def png(size, colour):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = (b"\0" + colour.to_bytes(4)[1:] * size) * size
    header = struct.pack(">IIBB3x", size, size, 8, 2)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def ico(images):
    directory, data = struct.pack("<HHH", 0, 1, len(images)), b""
    for size, image in images.items():
        directory += struct.pack("<BBHHHII", size, size, 0, 1, 32, len(image), 6 + 16 * len(images) + len(data))
        data += image
    return directory + data


def icons(run):
    """The colour in the middle of each of the window's icons, by size."""
    text = tool("xprop", "-id", run.window, "-notype", "32c", "_NET_WM_ICON").partition("=")[2]
    numbers, found = [int(number) for number in re.findall(r"\d+", text)], {}
    while numbers:
        size = numbers[0]
        found[size] = numbers[2 + size * (size + 1) // 2]
        numbers = numbers[2 + size * size :]
    return found


class Window(ProjectTest):
    def assert_centred(self, run):
        x, y, width, height = run.geometry()
        left, right, top, bottom = run.frame()
        self.assertAlmostEqual(x - left, (SCREEN[0] - (left + width + right)) / 2, delta=1)
        self.assertAlmostEqual(y - top, (SCREEN[1] - (top + height + bottom)) / 2, delta=1)

    def test_page_fills_the_default_window_through_every_resize(self):
        self.page(TELLS_SIZE)
        run = self.start()
        self.assertEqual(self.heard(), "980x640")
        self.assert_centred(run)
        for width, height in ((1100, 700), (300, 200)):
            tool("xdotool", "windowsize", run.window, width, height)
            self.assertEqual(self.heard(), f"{width}x{height}")

    def test_border_styles(self):
        self.page(TELLS_SIZE)
        cases = {  # style: frame, resize, minimize, utility window
            0: (False, False, False, False),
            1: (True, False, True, False),
            2: (True, True, True, False),
            3: (True, False, False, False),
            4: (True, False, False, True),
            5: (True, True, False, True),
        }
        for style, expected in cases.items():
            with self.subTest(style=style):
                self.settings(ClientWidth=501, ClientHeight=333, WindowStyle=style)
                run = self.start()
                self.assertEqual(self.heard(), "501x333")
                self.assertEqual(run.size(), (501, 333))
                self.assert_centred(run)
                functions = int(re.findall(r"0x\w+", run.attribute("_MOTIF_WM_HINTS"))[1], 16)
                found = (
                    any(run.frame()),
                    "RESIZE" in run.attribute("_NET_WM_ALLOWED_ACTIONS"),
                    bool(functions & MOTIF_MINIMIZE),  # asked for; Openbox offers it regardless
                    "UTILITY" in run.attribute("_NET_WM_WINDOW_TYPE"),
                )
                self.assertEqual(found, expected)
                self.close(run)

    def test_maximized_start_restores_to_the_configured_size(self):
        self.page(TELLS_SIZE)
        for style in (2, 1, 0):
            with self.subTest(style=style):
                self.settings(State=1, ClientWidth=600, ClientHeight=400, WindowStyle=style)
                run = self.start()
                await_value(lambda: run.size()[0], SCREEN[0])
                self.await_said("{}x{}".format(*run.size()))
                tool("wmctrl", "-ir", run.window, "-b", "remove,maximized_vert,maximized_horz")
                self.await_said("600x400")
                self.assert_centred(run)
                await_value(lambda: "RESIZE" in run.attribute("_NET_WM_ALLOWED_ACTIONS"), style == 2)
                self.close(run)

    def test_extreme_sizes(self):
        self.page()
        for wanted, shown in ((0, 1), (-(2**31), 1), (2**31 - 1, 4096)):
            with self.subTest(wanted=wanted):
                self.settings(ClientWidth=wanted, ClientHeight=wanted)
                run = self.start()
                run.await_title("Page")
                self.assertEqual(run.size(), (shown, shown))
                if shown > max(SCREEN):
                    self.assertEqual(run.geometry()[:2], run.frame()[::2])
                self.close(run)

    def test_settings_that_are_none_leave_the_presets(self):
        self.page()
        file = self.folder / "loader.ini"
        for spoil in (lambda: file.write_bytes(random.Random(1).randbytes(2**20)), lambda: (file.unlink(), file.mkdir())):
            spoil()
            run = self.start()
            run.await_title("Page")
            self.assertEqual(run.size(), (980, 640))
            self.close(run)

    def test_icons(self):
        red, blue = 0xFFFF0000, 0xFF0000FF
        self.page()
        built_in = icons(self.start())[16]
        self.write("art/two.ico", ico({32: bitmap(32, blue), 16: bitmap(16, red)}))
        self.write("art/packed.ico", ico({64: png(64, blue)}))
        self.write("art/cut.ico", ico({16: bitmap(16, red)})[:30])
        cases = {
            r"project\art\two.ico": red,
            "project/art/packed.ico": blue,
            "project/art/cut.ico": None,
            "project/player.html": None,
            "art/two.ico": built_in,  # relative to the current folder, where it is not
        }
        for path, expected in cases.items():
            with self.subTest(path):
                self.settings(Icon=path)
                run = self.start()
                self.assertEqual(icons(run).get(16), expected)
                self.close(run)
