#include "platform/Icons.h"

#include <cstdlib>
#include <string>
#include <tuple>

#include "IconHandle.h"
#include "NativePaths.h"
#include "Resources.h"

// An .ico file is a header, a directory of entries, and the images: each a PNG or a bitmap.

namespace Platform {
namespace {

using namespace std::string_view_literals;

constexpr auto Signature = "\0\0\1\0"sv;
constexpr std::size_t HeaderSize = 6;
constexpr std::size_t EntrySize = 16;
constexpr std::size_t BitmapHeaderSize = 40;

std::size_t ReadNumber(std::string_view Bytes, std::size_t Offset, std::size_t Length) {
  std::size_t number = 0;
  while (Length-- > 0) {
    number = number << 8 | static_cast<unsigned char>(Bytes[Offset + Length]);
  }
  return number;
}

void AppendNumber(std::string& Bytes, std::size_t Number, std::size_t Length) {
  for (; Length > 0; --Length, Number >>= 8) {
    Bytes += static_cast<char>(Number);
  }
}

// The image nearest in size, and of those the deepest. The library's own choice is the largest,
// which is a blur at 16 pixels.
std::string_view ChooseImage(std::string_view File, int Size) {
  if (File.size() < HeaderSize || !File.starts_with(Signature)) {
    return {};
  }
  std::string_view best;
  std::tuple<int, int> bestMisfit;
  const std::string_view directory = File.substr(HeaderSize, ReadNumber(File, 4, 2) * EntrySize);
  for (auto entry = directory; entry.size() >= EntrySize; entry.remove_prefix(EntrySize)) {
    const int width = entry[0] == 0 ? 256 : entry[0] & 0xFF;
    const std::tuple misfit(std::abs(width - Size), -static_cast<int>(ReadNumber(entry, 6, 2)));
    const std::size_t offset = ReadNumber(entry, 12, 4);
    if (offset < File.size() && (best.empty() || misfit < bestMisfit)) {
      best = File.substr(offset, ReadNumber(entry, 8, 4));
      bestMisfit = misfit;
    }
  }
  return best;
}

TGObject<GdkPixbuf> Decode(const char* Type, std::string_view Bytes) {
  const TGObject<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type(Type, nullptr));
  if (!loader) {
    return nullptr;
  }
  const bool written = gdk_pixbuf_loader_write(
      loader.get(), reinterpret_cast<const guchar*>(Bytes.data()), Bytes.size(), nullptr);
  const bool whole = gdk_pixbuf_loader_close(loader.get(), nullptr) && written;
  GdkPixbuf* picture = whole ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
  return TGObject<GdkPixbuf>(picture == nullptr ? nullptr : g_object_ref(picture));
}

TGObject<GdkPixbuf> DecodeImage(std::string_view Image) {
  if (Image.starts_with("\x89PNG")) {
    return Decode("png", Image);
  }
  if (Image.size() < BitmapHeaderSize) {
    return nullptr;
  }
  // A bitmap is decoded as a file with one entry, which repeats what the bitmap's header says.
  std::string file(Signature);
  AppendNumber(file, 1, 2);
  AppendNumber(file, ReadNumber(Image, 4, 4), 1);      // width
  AppendNumber(file, ReadNumber(Image, 8, 4) / 2, 1);  // height, less the mask
  AppendNumber(file, 0, 2);
  file += Image.substr(12, 4);  // planes and depth
  AppendNumber(file, Image.size(), 4);
  AppendNumber(file, HeaderSize + EntrySize, 4);
  return Decode("ico", file.append(Image));
}

HICON NewIcon(GList* Pictures) {
  return Pictures == nullptr ? nullptr : new TIconHandle{decltype(TIconHandle::Pictures)(Pictures)};
}

}  // namespace

HICON LoadResourceIcon(int /*Number*/) {  // there is only the one
  GList* pictures = nullptr;
  for (const std::string_view image : BuiltInIconImages()) {
    if (TGObject<GdkPixbuf> picture = DecodeImage(image)) {
      pictures = g_list_append(pictures, picture.release());
    }
  }
  return NewIcon(pictures);
}

HICON LoadFileIcon(const String& Path, int Size) {
  const std::string file = ReadWholeFile(Path);
  const TGObject<GdkPixbuf> picture = DecodeImage(ChooseImage(file, Size));
  if (!picture) {
    return nullptr;
  }
  return NewIcon(g_list_append(
      nullptr, gdk_pixbuf_scale_simple(picture.get(), Size, Size, GDK_INTERP_BILINEAR)));
}

void FreeIcon(HICON Icon) {
  delete Icon;
}

}  // namespace Platform
