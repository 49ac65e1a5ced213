#include "ProjectSettings.h"

#include "framework/IniFile.h"
#include "platform/Files.h"

TProjectSettings ReadProjectSettings(const String& Folder) {
  TProjectSettings settings;
  settings.Page = Folder + u"player.html";

  const String path = Folder + u"loader.ini";
  if (!Platform::FileExists(path)) {
    return settings;
  }

  const TIniFile file(path);
  const String section = u"Project";
  settings.State = file.ReadInteger(section, u"State", settings.State);
  settings.Page = file.ReadString(section, u"Page", settings.Page);
  settings.Icon = file.ReadString(section, u"Icon", settings.Icon);
  settings.ClientWidth = file.ReadInteger(section, u"ClientWidth", settings.ClientWidth);
  settings.ClientHeight = file.ReadInteger(section, u"ClientHeight", settings.ClientHeight);
  settings.WindowStyle = file.ReadInteger(section, u"WindowStyle", settings.WindowStyle);
  return settings;
}
