/*
 * Opens a sound or video with FFmpeg, from memory or from a location, and yields its decoded
 * frames one at a time. Both constructors set up the input, then OpenContainer, then OpenCodec,
 * since each step uses the one before. NextFrame pulls frames from the codec and calls
 * SendNextPacket whenever it needs more data. Containers, codecs and protocols are limited to
 * short lists, and FFmpeg's error codes become a ContentError in Check.
 */
#include "desktop/media/media_file.h"

#include <algorithm>
#include <array>
#include <new>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/scope_exit.h"

namespace Desktop {
namespace {

using namespace Engine;

constexpr int kBufferSize = 32 * 1024;
// Limits the area, not the sides: 8192 by 2048 passes here.
constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 4096;
constexpr const char* kSilenceLimitMicroseconds = "15000000";

// Playlists and the like, which name other files, are kept out by not being here.
constexpr const char* kSoundContainers = "ogg,mp3";
constexpr const char* kSoundCodecs = "vorbis,opus,mp3,mp3float";
constexpr const char* kVideoContainers = "mp4";
constexpr const char* kVideoCodecs = "h264,hevc,mpeg4";

template <class T>
T* Allocated(T* pointer) {
    // FFmpeg's allocators report a lack of memory by returning null.
    if (pointer == nullptr) throw std::bad_alloc();
    return pointer;
}

// FFmpeg calls this when a container wants to open a further file or address.
int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

// FFmpeg polls this while it waits for data, and a 1 makes it give up.
int IsAbandoned(void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; }

}  // namespace

MediaFile::MediaFile(std::string name, Kind kind, ByteView bytes) : name_(std::move(name)), bytes_(bytes) {
    // FFmpeg may replace this buffer with another, so it must come from av_malloc, and the deleter
    // frees input->buffer instead of this pointer.
    auto* buffer = static_cast<unsigned char*>(Allocated(av_malloc(kBufferSize)));
    // The callbacks get this object's address, so it must not move while the input exists.
    input_ = {Allocated(avio_alloc_context(buffer, kBufferSize, 0, this, ReadMemory, nullptr, SeekMemory)),
              [](AVIOContext* input) {
                  av_free(input->buffer);
                  avio_context_free(&input);
              }};
    OpenContainer(kind);
    OpenCodec(kind);
}

MediaFile::MediaFile(std::string location, Kind kind, const std::atomic<bool>& abandoned) : name_(std::move(location)) {
    // Everything that is not a web address is a path, so that no other protocol can be named; and a web server can't
    // redirect to a file.
    const bool web = name_.starts_with("http://") || name_.starts_with("https://");
    // A name such as "pipe:0" becomes "file:pipe:0", an ordinary path.
    const std::string url = web || name_.starts_with("file://") ? name_ : "file:" + name_;

    AVDictionary* options = nullptr;
    // avio_open2 leaves the options that it did not use in the dictionary, which must be freed
    // also when Check throws.
    const ScopeExit freeOptions([&] { av_dict_free(&options); });
    // tcp and tls are listed because http and https run on top of them.
    av_dict_set(&options, "protocol_whitelist", web ? "http,https,tcp,tls" : "file", 0);
    av_dict_set(&options, "tls_verify", "1", 0);
    av_dict_set(&options, "rw_timeout", kSilenceLimitMicroseconds, 0);

    // FFmpeg keeps the pointer, so the flag must outlive this object.
    const AVIOInterruptCB interrupt{IsAbandoned, const_cast<std::atomic<bool>*>(&abandoned)};
    AVIOContext* opened = nullptr;
    Check(avio_open2(&opened, url.c_str(), AVIO_FLAG_READ, &interrupt, &options), "open it");
    input_ = {opened, [](AVIOContext* input) { avio_close(input); }};
    OpenContainer(kind);
    OpenCodec(kind);
}

void MediaFile::OpenContainer(Kind kind) {
    AVFormatContext* container = Allocated(avformat_alloc_context());
    container->pb = input_.get();
    // Tells FFmpeg that the input is ours, so closing the container leaves it to the deleter of
    // input_.
    container->flags |= AVFMT_FLAG_CUSTOM_IO;
    container->io_open = RefuseToOpen;
    // Duplicated because the container frees this string itself.
    container->format_whitelist = av_strdup(kind == Kind::Sound ? kSoundContainers : kVideoContainers);
    // A very short MP3 file is only recognised with the help of its name.
    const char* hint = kind == Kind::Sound ? name_.c_str() : "";
    Check(avformat_open_input(&container, hint, nullptr, nullptr), "read it");  // Frees the container if it fails.
    container_ = {container, [](AVFormatContext* open) { avformat_close_input(&open); }};
}

void MediaFile::OpenCodec(Kind kind) {
    const AVMediaType type = kind == Kind::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    for (AVStream* stream : std::span(container_->streams, container_->nb_streams)) {
        // The first stream of the right type wins. The others, such as the sound track of a video,
        // are discarded so that the demuxer can skip them.
        if (stream_ == nullptr && stream->codecpar->codec_type == type) {
            stream_ = stream;
        } else {
            stream->discard = AVDISCARD_ALL;
        }
    }
    if (stream_ == nullptr) Fail(kind == Kind::Sound ? "It has no sound" : "It has no video");
    const AVCodec* decoder = avcodec_find_decoder(stream_->codecpar->codec_id);
    if (decoder == nullptr) Fail("Its codec is not known");

    codec_ = {Allocated(avcodec_alloc_context3(decoder)), [](AVCodecContext* codec) { avcodec_free_context(&codec); }};
    Check(avcodec_parameters_to_context(codec_.get(), stream_->codecpar), "set up its codec");
    // The lists and limits must be set before avcodec_open2, which checks the decoder against this
    // one.
    codec_->codec_whitelist = av_strdup(kind == Kind::Sound ? kSoundCodecs : kVideoCodecs);
    codec_->max_pixels = kMaxPixels;
    codec_->pkt_timebase = stream_->time_base;
    // Makes the decoder report damage that it detects as an error instead of going on quietly.
    codec_->err_recognition = AV_EF_EXPLODE;
    Check(avcodec_open2(codec_.get(), decoder, nullptr), "open its codec");

    packet_ = {Allocated(av_packet_alloc()), [](AVPacket* packet) { av_packet_free(&packet); }};
    frame_ = {Allocated(av_frame_alloc()), [](AVFrame* frame) { av_frame_free(&frame); }};
}

const AVFrame* MediaFile::NextFrame() {
    while (true) {
        // Overwrites the frame that the last call returned. The end comes only once the codec has
        // been drained, and then stays.
        const int result = avcodec_receive_frame(codec_.get(), frame_.get());
        if (result == AVERROR_EOF) return nullptr;
        if (result != AVERROR(EAGAIN)) {
            Check(result, "decode it");
            return frame_.get();
        }
        // The codec has just asked for input, so it will not refuse the packet.
        SendNextPacket();
    }
}

void MediaFile::SendNextPacket() {
    const int result = av_read_frame(container_.get(), packet_.get());
    if (result == AVERROR_EOF) {
        // A video's header lists all of its packets.
        const bool listed = stream_->codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
        // If the index lists 300 packets and only 250 came, the end was reached too early.
        if (listed && packetsRead_ < avformat_index_get_entries_count(stream_)) Fail("It is cut short");
        // A null packet starts draining: the codec gives out the frames it still holds and then
        // reports the end.
        Check(avcodec_send_packet(codec_.get(), nullptr), "decode it");
        return;
    }
    Check(result, "read it");
    const ScopeExit release([this] { av_packet_unref(packet_.get()); });
    // A packet of another stream is dropped, and the loop in NextFrame asks for the next one.
    if (packet_->stream_index != stream_->index) return;
    if ((packet_->flags & AV_PKT_FLAG_CORRUPT) != 0) Fail("It is cut short or damaged");
    ++packetsRead_;
    Check(avcodec_send_packet(codec_.get(), packet_.get()), "decode it");
}

void MediaFile::Fail(std::string_view problem) const { throw ContentError(Format("{0}: {1}", name_, problem)); }

int MediaFile::Check(int result, std::string_view action) const {
    // FFmpeg's errors are negative; zero and positive results pass through.
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(result, reason.data(), reason.size());
    Fail(Format("Could not {0}: {1}", action, std::string_view(reason.data())));
}

int MediaFile::ReadMemory(void* self, std::uint8_t* buffer, int size) {
    auto& file = *static_cast<MediaFile*>(self);
    // With 1000 bytes left, a request for 32768 yields 1000. The next one yields 0, which must be
    // reported as the end of the file.
    const std::size_t count = std::min(static_cast<std::size_t>(size), file.bytes_.size() - file.offset_);
    std::ranges::copy(file.bytes_.subspan(file.offset_, count), buffer);
    file.offset_ += count;
    return count != 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t MediaFile::SeekMemory(void* self, std::int64_t offset, int whence) {
    auto& file = *static_cast<MediaFile*>(self);
    const auto size = static_cast<std::int64_t>(file.bytes_.size());
    // A question about the size, which must not move the position.
    if (whence == AVSEEK_SIZE) return size;
    // An offset equal to the size is allowed and makes the next read report the end. Going no
    // further keeps the subtraction in ReadMemory from wrapping around.
    if (whence != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
    file.offset_ = static_cast<std::size_t>(offset);
    return offset;
}

}  // namespace Desktop
