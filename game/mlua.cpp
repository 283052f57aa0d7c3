/*
 * Passes kq notices on to the "notify" function of the scripts' "kq" table. OnReStart, subscribed
 * to the script manager's restart notice, looks the function up again; the other handlers send
 * their notice name and arguments through PCall. DescribeLuaForwarder subscribes each of them to
 * the notice it forwards, so the GID in the table and the one in the handler's body must stay the
 * same.
 */
#include "game/mlua.h"

#include "kq/ulib/core/gid.h"
#include "runtime/lua/lua_manager.h"

namespace {
using kq::NoticeResult;
using GID = kq::ulib::GID;
}  // namespace

void MLua::OnReStart(NoticeResult&) {
  // Both are emptied first, so that a missing manager or table leaves nothing bound from the
  // previous script run.
  kqTable = {};
  notify = {};
  const auto& manager = Framework::LuaManager::Instance;
  if (!manager) return;
  kqTable = manager->GetTable("kq");
  if (kqTable) notify = kqTable.GetFunction("notify");
}

void MLua::OnPuase(NoticeResult&) { PCall(GID::nb_pause); }
void MLua::OnResume(NoticeResult&) { PCall(GID::nb_resume); }
// A time of 0.5 reaches the scripts as notify(name, 0.5), the name being the text of nb_timer.
void MLua::OnTimer(NoticeResult&, double time) { PCall(GID::nb_timer, time); }
void MLua::OnStatus(NoticeResult&) { PCall(GID::nb_status); }
void MLua::OnKeyDown(NoticeResult&, int code) { PCall(GID::nb_key_down, code); }
void MLua::OnKeyUp(NoticeResult&, int code) { PCall(GID::nb_key_up, code); }
void MLua::OnButtonDown(NoticeResult&, int id, base::Vector2 position) {
  PCall(GID::nb_button_down, id, position);
}
void MLua::OnButtonUp(NoticeResult&, int id, base::Vector2 position) {
  PCall(GID::nb_button_up, id, position);
}
void MLua::OnButtonMove(NoticeResult&, int id, base::Vector2 position) {
  PCall(GID::nb_button_move, id, position);
}
void MLua::OnButtonClick(NoticeResult&, int id, base::Vector2 position) {
  PCall(GID::nb_button_click, id, position);
}

namespace Game {

void DescribeLuaForwarder(kq::Library& library) {
  // Each On follows the handler it subscribes, so the pairs must be moved or removed together.
  library.Module<MLua>("MLua")
      .Handler("OnReStart", &MLua::OnReStart)
      .On(Framework::LuaManager::kRestartNotice)
      .Handler("OnPuase", &MLua::OnPuase)
      .On(GID::nb_pause)
      .Handler("OnResume", &MLua::OnResume)
      .On(GID::nb_resume)
      .Handler("OnTimer", &MLua::OnTimer)
      .On(GID::nb_timer)
      .Handler("OnStatus", &MLua::OnStatus)
      .On(GID::nb_status)
      .Handler("OnKeyDown", &MLua::OnKeyDown)
      .On(GID::nb_key_down)
      .Handler("OnKeyUp", &MLua::OnKeyUp)
      .On(GID::nb_key_up)
      .Handler("OnButtonDown", &MLua::OnButtonDown)
      .On(GID::nb_button_down)
      .Handler("OnButtonUp", &MLua::OnButtonUp)
      .On(GID::nb_button_up)
      .Handler("OnButtonMove", &MLua::OnButtonMove)
      .On(GID::nb_button_move)
      .Handler("OnButtonClick", &MLua::OnButtonClick)
      .On(GID::nb_button_click);
}

}  // namespace Game
