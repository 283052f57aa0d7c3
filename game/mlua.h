// Hands kq's broadcasts (frame ticks, pause and resume, keys and pointers) to the scripts: each
// becomes a call of the scripts' kq.notify with the notice name first and its arguments after.
// It binds that function each time the scripts (re)start; until then broadcasts are dropped.
#pragma once

#include "kq/core/module.h"
#include "platform/base/data/vectors.h"
#include "platform/base/types/value.h"

class MLua : public kq::ObjectEx {
 public:
  void OnReStart(kq::NoticeResult& result);
  void OnPuase(kq::NoticeResult& result);
  void OnResume(kq::NoticeResult& result);
  void OnTimer(kq::NoticeResult& result, double time);
  void OnStatus(kq::NoticeResult& result);
  void OnKeyDown(kq::NoticeResult& result, int code);
  void OnKeyUp(kq::NoticeResult& result, int code);
  void OnButtonDown(kq::NoticeResult& result, int id, base::Vector2 position);
  void OnButtonUp(kq::NoticeResult& result, int id, base::Vector2 position);
  void OnButtonMove(kq::NoticeResult& result, int id, base::Vector2 position);
  void OnButtonClick(kq::NoticeResult& result, int id, base::Vector2 position);

 private:
  // Nothing without a bound function; a script error reaches the sender.
  template <class... Ts>
  void PCall(std::string_view notice, const Ts&... args) {
    if (!notify) return;
    const auto keep = notify;  // the script may restart and rebind inside the call
    keep(std::string(notice), args...);
  }

  base::Table kqTable;
  base::Function notify;
};

namespace Game {
void DescribeLuaForwarder(kq::Library& library);
}
