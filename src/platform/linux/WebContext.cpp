#include "WebContext.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "NativePaths.h"

namespace {

constexpr TInstant ExitTimeLimit{2000};

// All local pages count as one site, so each project folder gets a store of its own.
std::string StoreUnder(const char* Base) {
  const TGString name(
      g_compute_checksum_for_string(G_CHECKSUM_SHA256, ExecutableFolder().c_str(), -1));
  return Base + ("/quorvel/" + std::string(name.get(), 16));
}

WebKitWebContext* NewContext() {
  const std::string data = StoreUnder(g_get_user_data_dir());
  const TGObject<WebKitWebsiteDataManager> store(
      webkit_website_data_manager_new("base-data-directory", data.c_str(), "base-cache-directory",
                                      StoreUnder(g_get_user_cache_dir()).c_str(), nullptr));
  return webkit_web_context_new_with_website_data_manager(store.get());
}

// Left alone, WebKit saves under the name that the page suggests, over any file of the user's.
void RefuseDownload(WebKitWebContext* /*Context*/, WebKitDownload* Download) {
  webkit_download_cancel(Download);
}

bool IsRunningChild(pid_t Id) {
  siginfo_t state{};
  return waitid(P_PID, static_cast<id_t>(Id), &state, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         state.si_pid == 0;
}

// WebKit starts its processes itself, and does not tell their numbers.
std::vector<pid_t> ChildProcesses() {
  std::vector<pid_t> children;
  const TOwner<GDir*, g_dir_close> processes(g_dir_open("/proc", 0, nullptr));
  while (const char* name = processes ? g_dir_read_name(processes.get()) : nullptr) {
    const pid_t id = std::atoi(name);
    if (id > 0 && IsRunningChild(id)) {
      children.push_back(id);
    }
  }
  return children;
}

}  // namespace

TWebContext::TWebContext() : FContext(NewContext()) {
  g_signal_connect(Get(), "download-started", G_CALLBACK(RefuseDownload), nullptr);
}

// Without its context the network process writes out what the pages have stored, and exits.
TWebContext::~TWebContext() {
  const std::vector<pid_t> processes = ChildProcesses();
  FContext.reset();
  RunUntil([&] { return std::ranges::none_of(processes, IsRunningChild); },
           Platform::Now() + ExitTimeLimit);
}
