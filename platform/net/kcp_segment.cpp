#include "platform/net/kcp_segment.h"

#include "platform/base/data/bytes.h"

namespace net {

void AppendHeader(std::string& out, const KcpHeader& header) {
  base::AppendLittleEndian(out, header.conv);
  out.push_back(static_cast<char>(header.cmd));
  out.push_back(static_cast<char>(header.frg));
  base::AppendLittleEndian(out, header.wnd);
  base::AppendLittleEndian(out, header.ts);
  base::AppendLittleEndian(out, header.sn);
  base::AppendLittleEndian(out, header.una);
  base::AppendLittleEndian(out, header.len);
}

std::optional<KcpHeader> ReadHeader(std::string_view bytes) {
  if (bytes.size() < KcpHeader::kSize) return std::nullopt;
  KcpHeader header;
  header.conv = base::ReadLittleEndian<uint32_t>(bytes, 0);
  header.cmd = static_cast<KcpCommand>(static_cast<uint8_t>(bytes[4]));
  header.frg = static_cast<uint8_t>(bytes[5]);
  header.wnd = base::ReadLittleEndian<uint16_t>(bytes, 6);
  header.ts = base::ReadLittleEndian<uint32_t>(bytes, 8);
  header.sn = base::ReadLittleEndian<uint32_t>(bytes, 12);
  header.una = base::ReadLittleEndian<uint32_t>(bytes, 16);
  header.len = base::ReadLittleEndian<uint32_t>(bytes, 20);
  return header;
}

}  // namespace net
