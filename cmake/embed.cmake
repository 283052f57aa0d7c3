# Writes the source file for embed_folder().
set(rows "")
foreach(path ${FILES})
  file(RELATIVE_PATH name ${ROOT} ${path})
  file(SIZE ${path} size)
  file(READ ${path} bytes HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
  string(APPEND rows "      {\"${name}\", {\"${bytes}\", ${size}}},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"platform/base/system/embedded_file.h\"
namespace ${NAMESPACE} {
std::span<const base::EmbeddedFile> ${FUNCTION}() {
  static constexpr base::EmbeddedFile kFiles[] = {
${rows}  };
  return kFiles;
}
}
")
