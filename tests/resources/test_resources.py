"""What the file that ships is made of, read back from it."""

import os
import struct
import unittest
from pathlib import Path
from xml.etree import ElementTree

import pefile

FILE = Path(os.environ["QUORVEL"])
PE = pefile.PE(FILE)
ICON, RCDATA, GROUP, VERSION, MANIFEST = 3, 10, 14, 16, 24
NEUTRAL, ENGLISH = 0, 0x409
RESOURCES = {
    (kind.id, str(name.name) if name.name else name.id, language.id): PE.get_data(
        language.data.struct.OffsetToData, language.data.struct.Size
    )
    for kind in PE.DIRECTORY_ENTRY_RESOURCE.entries
    for name in kind.directory.entries
    for language in name.directory.entries
}


class Executable(unittest.TestCase):
    def test_is_a_small_stripped_32_bit_gui_program(self):
        self.assertEqual(PE.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"])
        self.assertEqual(PE.OPTIONAL_HEADER.Subsystem, pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"])
        self.assertEqual(PE.FILE_HEADER.NumberOfSymbols, 0)
        self.assertLessEqual(FILE.stat().st_size, 640 * 1024)

    def test_imports_wide_calls_of_system_libraries_only(self):
        imports = {entry.dll.decode().lower(): entry.imports for entry in PE.DIRECTORY_ENTRY_IMPORT}
        system = {f"{name}.dll" for name in "advapi32 gdi32 kernel32 msvcrt ole32 oleaut32 user32".split()}
        self.assertLessEqual(set(imports), system)
        calls = [call.name for library in ("advapi32.dll", "user32.dll") for call in imports[library]]
        # The C runtime makes narrow kernel32 calls of its own, so only the profile calls count there.
        calls += [call.name for call in imports["kernel32.dll"] if b"Profile" in call.name]
        self.assertEqual([name for name in calls if name.endswith(b"A")], [])

    def test_has_these_resources_and_no_others(self):
        expected = {(ICON, number, NEUTRAL) for number in range(2, 20)}
        expected |= {(GROUP, 1, NEUTRAL), (RCDATA, "TMAINFORM", NEUTRAL), (VERSION, 1, ENGLISH), (MANIFEST, 1, ENGLISH)}
        self.assertEqual(set(RESOURCES), expected)
        layout = Path(__file__).parents[2] / "res/MainForm.layout"
        self.assertEqual(RESOURCES[RCDATA, "TMAINFORM", NEUTRAL], layout.read_bytes())

    def test_icon_group_describes_its_images(self):
        images = [(32, 4), (16, 4), (64, 8), (48, 8), (32, 8), (16, 8)]
        images += [(size, 32) for size in (256, 96, 80, 72, 64, 60, 48, 40, 32, 24, 20, 16)]
        group = struct.pack("<HHH", 0, 1, 18)
        for number, (size, bits) in enumerate(images, 2):
            image = RESOURCES[ICON, number, NEUTRAL]
            group += struct.pack("<BBBxHHIH", size % 256, size % 256, 16 * (bits == 4), 1, bits, len(image), number)
            if size == 256:
                self.assertEqual(struct.unpack_from(">x3s12xIIBB", image), (b"PNG", 256, 256, 8, 6))
            else:
                self.assertEqual(struct.unpack_from("<IiiHHI", image), (40, size, 2 * size, 1, bits, 0))
                palette = 4 * 2**bits if bits < 32 else 0
                self.assertEqual(len(image), 40 + palette + size * (size * bits // 8 + (size + 31) // 32 * 4))
        self.assertEqual(RESOURCES[GROUP, 1, NEUTRAL], group)

    def test_manifest_asks_for_themes_and_no_elevation(self):
        root = ElementTree.fromstring(RESOURCES[MANIFEST, 1, ENGLISH])
        v1, v3 = "{urn:schemas-microsoft-com:asm.v1}", "{urn:schemas-microsoft-com:asm.v3}"
        self.assertEqual([child.tag for child in root], [v1 + "dependency", v3 + "trustInfo"])
        controls = root.find(f".//{v1}assemblyIdentity").attrib
        self.assertEqual((controls["name"], controls["version"]), ("Microsoft.Windows.Common-Controls", "6.0.0.0"))
        level = root.find(f".//{v3}requestedExecutionLevel").attrib
        self.assertEqual(level, {"level": "asInvoker", "uiAccess": "false"})

    def test_version_block(self):
        fixed = struct.unpack_from("<11I", RESOURCES[VERSION, 1, ENGLISH], 48)
        self.assertEqual(fixed, (0x10004, 0, 0x10004, 0, 0x3F, 0, 4, 1, 0, 0, 0))
        strings, translations = PE.FileInfo[0]
        (table,) = strings.StringTable
        self.assertEqual(table.LangID, b"040904E4")
        self.assertEqual(
            list(table.entries.items()),
            [(b"CompanyName", b"Quorvel"), (b"FileVersion", b"1.4.0.0"), (b"ProductVersion", b"1.4.0.0")],
        )
        self.assertEqual(translations.Var[0].entry, {b"Translation": "0x0409 0x04e4"})
