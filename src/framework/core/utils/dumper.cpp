#include "framework/core/utils/dumper.h"

#include "engine/base/errors.h"

Engine::Bytes Utils::Dumper::StreamToBytes(std::istream& stream) {
    const std::streampos position = stream.tellg();
    const std::streamoff length = stream.seekg(0, std::ios::end).tellg();
    if (length < 0) throw Engine::IoError("The stream has no length");
    Engine::Bytes bytes(length);
    stream.seekg(position).read(reinterpret_cast<char*>(bytes.data()), length);
    stream.clear();
    stream.seekg(position);
    return bytes;
}
