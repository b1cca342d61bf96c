#pragma once
// Opens a web page in the desktop's browser. Only http and https addresses are opened, and the
// desktop's opener gets the address as its single argument (no shell). Without a desktop
// (headless runs, the offscreen video driver) the request is only logged.
#include <functional>
#include <string>

class UrlOpener {
 public:
  UrlOpener() = delete;

  // False when the address is refused or nothing could be started.
  static bool Open(const std::string& url);
  static bool IsAllowed(const std::string& url);

  // Replaces how a page is opened (tests); empty puts the desktop opener back.
  static void SetLauncher(std::function<bool(const std::string&)> launcher);

 private:
  static bool HasDesktop();
  static bool Spawn(const std::string& url);
};
