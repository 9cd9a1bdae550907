# Writes to OUTPUT a source file that adds the descriptor set INPUT, which protoc wrote for PROTO, to the core when its
# library is loaded, so that the core can name the fields of those messages.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from ${PROTO}.
#include \"engine/net/message_fields.h\"

namespace {

const unsigned char kDescriptors[] = {
    ${bytes}
};

[[maybe_unused]] const bool kDescriptorsAdded =
    (::Engine::Proto::AddDescriptors(kDescriptors, sizeof kDescriptors), true);

}  // namespace
")
