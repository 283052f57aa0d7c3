// What a `--input` file's "service" lines raise in the desktop stand-ins of the outside services,
// so that a person can try a flow's failures and events without a phone:
//
//   1  service social.fail Login -1      the social bridge's next login is cancelled (any other
//                                        code: it fails); also AppRequest, ShareToMessenger and
//                                        ShareLink, with an optional message word after the code
//   1  service social.link game://gift/9  what the social bridge's app-link queries answer now
//   2  service support.unread 3           the support service counts three unread answers
//   2  service support.open               a support session opens (support.close: closes)
//   3  service review.fail 2              the next review request fails with that code
//   4  service ads.fail 204               the next ad load fails with that code
//   4  service offers.fail 7              the next offers load fails with that code
//   5  service push.message gift=9 from=ops  a push message with that data arrives
//   5  service attribution.link game://p/2  the attribution service hands over a deferred link
#pragma once

#include <string>
#include <vector>

namespace app {

class ServiceEvents {
 public:
  // Throws base::Error for an unknown event or wrong arguments.
  static void Check(const std::string& name, const std::vector<std::string>& arguments);
  static void Raise(const std::string& name, const std::vector<std::string>& arguments);
};

}  // namespace app
