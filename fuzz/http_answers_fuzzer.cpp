// Reads an answer of the HTTP services as the client does. The first byte picks the service: the server list, the
// notice, the update description, or the update's lists (the bundle manifest, "pack.txt", "size.txt" and the record
// of verified bundles, separated by NUL bytes), which then plan a download. A malformed answer may throw what the
// caller catches and turns into its error dialog or retry; nothing may crash.
#include <string>
#include <vector>

#include "assets/ab_manifest_data.h"
#include "core/text/text.h"
#include "engine/object/data.h"
#include "engine/scene/frame.h"
#include "engine/scene/game_object.h"
#include "net/session/server_info.h"
#include "startup/notice/notice_panel.h"
#include "startup/update/pl_ini_file.h"
#include "startup/update/pl_update_assistant.h"
#include "support.h"

namespace {

using namespace vorda;

void ReadServerList(const std::string& text) {
  try {
    ServerInfo::ParseServerList(text);
  } catch (const std::exception&) {
    // The server panel keeps its lists and shows a tip.
  }
}

void ReadNotice(const std::string& text) {
  try {
    NoticePanel::ReadNotice(text);
  } catch (const std::exception&) {
    // Logged; the sign-in comes up without the notice.
  }
}

/// As the check reads "update.txt".
void ReadDescription(PlUpdateAssistant& updater, const std::string& text) {
  const PlIniFile ini(text, "update.txt");
  try {
    if (updater.ParseCopyRight(ini.GetSection("copyright"))) updater.ReView(ini.GetSection("review"));
  } catch (const engine::ParseError&) {
    // Logged; the update fails with its retry dialog.
  }
}

/// As the check reads the server's lists and plans the download from them.
void PlanUpdate(PlUpdateAssistant& updater, const std::string& text) {
  std::vector<std::string> parts = SplitAny(text, std::string(1, '\0'));
  parts.resize(4);
  try {
    updater.m_newManifest = std::make_unique<ABManifestData>(parts[0]);
  } catch (const engine::ParseError&) {
    return;  // Logged; the update fails with its retry dialog.
  }
  for (const std::string& record : SplitAny(parts[1], "$")) updater.AddPackFiles(record);
  if (!updater.ZipAndABUpdateInfo(PlIniFile(parts[2], "size.txt"))) return;
  updater.ReadFileList(parts[3]);
  updater.CreateDiffFileList();
  updater.ParseVerUpdateInfo();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame(false);
  fuzz::Input input(data, size);
  const uint8_t service = input.Byte();
  const std::string text(input.RestText());
  switch (service % 4) {
    case 0: ReadServerList(text); break;
    case 1: ReadNotice(text); break;
    default: {
      const Handle<GameObject> holder = GameObject::Create("Updater");
      const Handle<PlUpdateAssistant> updater = holder->AddComponent<PlUpdateAssistant>();
      if (service % 4 == 2) {
        ReadDescription(*updater, text);
      } else {
        PlanUpdate(*updater, text);
      }
      DestroyNow(holder);
      engine::Frame::Step(0);
    }
  }
  return 0;
}
