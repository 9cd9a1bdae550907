/*
 * Decodes whole sounds into stereo floats and videos frame by frame into RGBA pictures. Both build
 * on MediaFile, which yields FFmpeg frames: for a sound, DecodeSound feeds them to a
 * SampleCollector until none is left, and for a video, Mp4Reader converts one per Read. Damaged,
 * cut or oversized content ends in an error through the file's Fail or Check. InstallDecoders
 * hands the one Decoders object to the engine.
 */
#include "desktop/media/decoders.h"

#include <array>
#include <cstring>
#include <utility>

extern "C" {
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "desktop/media/media_file.h"
#include "engine/base/immortal.h"
#include "engine/media/decoder.h"

namespace Desktop {
namespace {

using namespace Engine;

constexpr int kMaxVideoSide = 4096;
// Limits both the step between two frames and the duration of one.
constexpr double kMaxFrameSeconds = 60;
/// Ten minutes at 48 kHz. A sound is decoded whole, and a small file can describe hours of silence.
constexpr std::size_t kMaxSoundFrames = std::size_t{48000} * 600;

/// Whether an Ogg file is whole pages up to one that ends its stream. The demuxer takes any cut for the end.
bool IsWholeOgg(ByteView bytes) {
    // The fixed part of a page header is 27 bytes. Its last byte counts the segments, whose sizes
    // follow as one byte each.
    constexpr std::size_t kHeaderSize = 27;
    constexpr std::uint8_t kEndOfStream = 4;
    while (bytes.size() >= kHeaderSize && AsText(bytes).starts_with("OggS")) {
        const std::size_t segments = bytes[kHeaderSize - 1];
        std::size_t pageSize = kHeaderSize + segments;
        // The size table must lie within the data before the loop reads it.
        if (pageSize > bytes.size()) return false;
        // Two segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294 bytes.
        for (const std::uint8_t segmentSize : bytes.subspan(kHeaderSize, segments)) pageSize += segmentSize;
        if (pageSize > bytes.size()) return false;
        // The first page that ends a stream settles it; what follows is not looked at.
        if ((bytes[5] & kEndOfStream) != 0) return true;
        bytes = bytes.subspan(pageSize);
    }
    return false;
}

/// Turns decoded frames of any layout into stereo floats at the rate of the first.
class SampleCollector {
public:
    explicit SampleCollector(const MediaFile& file) : file_(file) {}
    ~SampleCollector() { swr_free(&converter_); }

    void Add(const AVFrame& frame) {
        // The first decoded frame sets the format, so the converter can't be made any earlier.
        if (converter_ == nullptr) Begin(frame);
        if (frame.format != format_ || frame.ch_layout.nb_channels != channels_ || frame.sample_rate != samples_.rate) {
            file_.Fail("Its format changes on the way");
        }
        const std::size_t before = samples_.FrameCount();
        // Checked before the buffer grows, so that a small file can't claim unlimited memory.
        if (before + frame.nb_samples > kMaxSoundFrames) file_.Fail("It is too long for a sound");
        samples_.values.resize((before + frame.nb_samples) * Samples::kChannels);
        // Taken after the resize, which may move the values. The output is interleaved, so one
        // pointer is enough.
        auto* output = reinterpret_cast<std::uint8_t*>(samples_.values.data() + before * Samples::kChannels);
        // Input and output have the same rate, so every frame yields as many samples as it holds
        // and nothing needs flushing at the end.
        file_.Check(swr_convert(converter_, &output, frame.nb_samples,
                                const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples),
                    "convert it");
    }

    Samples Take() {
        samples_.values.shrink_to_fit();
        return std::move(samples_);
    }

private:
    void Begin(const AVFrame& frame) {
        format_ = frame.format;
        channels_ = frame.ch_layout.nb_channels;
        samples_.rate = frame.sample_rate;
        AVChannelLayout stereo{};
        av_channel_layout_default(&stereo, Samples::kChannels);
        file_.Check(swr_alloc_set_opts2(&converter_, &stereo, AV_SAMPLE_FMT_FLT, samples_.rate,
                                        const_cast<AVChannelLayout*>(&frame.ch_layout),
                                        static_cast<AVSampleFormat>(format_), samples_.rate, 0, nullptr),
                    "convert it");
        // By itself the converter makes one channel 3 dB softer when it spreads it over two.
        constexpr std::array<double, 2> kBothSides{1, 1};
        // Both outputs get the single channel at factor 1, so 0.5 stays 0.5 instead of about 0.35.
        // The matrix must be set before swr_init.
        if (channels_ == 1) file_.Check(swr_set_matrix(converter_, kBothSides.data(), 1), "convert it");
        file_.Check(swr_init(converter_), "convert it");
    }

    const MediaFile& file_;
    SwrContext* converter_ = nullptr;
    int format_ = 0;
    int channels_ = 0;
    Samples samples_;
};

class Mp4Reader : public VideoReader {
public:
    Mp4Reader(const VideoSource& source, const std::atomic<bool>& abandoned)
        : bytes_(source.bytes),
          file_(bytes_ ? MediaFile(source.name, MediaFile::Kind::Video, *bytes_)
                       : MediaFile(source.name, MediaFile::Kind::Video, abandoned)),
          size_(file_.Stream().codecpar->width, file_.Stream().codecpar->height) {
        // For some codecs only the first picture tells the size.
        if (size_ == Vector2Int(0)) readAhead_ = file_.NextFrame();
        // The frame read for its size is kept for the first Read, or the video would lose its
        // first picture.
        if (readAhead_ != nullptr) size_ = {readAhead_->width, readAhead_->height};
        // Also catches a video with no frame at all, whose size is still 0. From here on the size
        // is fixed, and Convert scales later frames to it.
        if (std::min(size_.x, size_.y) < 1 || std::max(size_.x, size_.y) > kMaxVideoSide) {
            file_.Fail("Its picture is empty or too large");
        }
    }
    ~Mp4Reader() override { sws_freeContext(converter_); }

    Vector2Int Size() const override { return size_; }

    bool Read(VideoFrame& frame) override {
        // A frame belongs to file_ and is overwritten by its next NextFrame, so it is converted
        // before this method returns.
        const AVFrame* decoded = readAhead_ != nullptr ? std::exchange(readAhead_, nullptr) : file_.NextFrame();
        if (decoded == nullptr) return false;
        SetTime(*decoded, frame);
        Convert(*decoded, frame);
        return true;
    }

private:
    /// Counts from the first frame, and never runs backwards or leaps, whatever the file says.
    void SetTime(const AVFrame& decoded, VideoFrame& frame) {
        const double tick = av_q2d(file_.Stream().time_base);
        const std::int64_t stamp = decoded.best_effort_timestamp;
        if (lastStamp_ != AV_NOPTS_VALUE) {
            // In ticks of 1/90000 s, stamps 9000 and 12000 lie 0.033 s apart. The subtraction is
            // done in doubles because extreme stamps would overflow 64-bit integers.
            const double gap = (static_cast<double>(stamp) - static_cast<double>(lastStamp_)) * tick;
            // A stamp that goes back adds 0 and a leap adds at most a minute. The first frame
            // skips this and stays at 0.
            lastTime_ += Clamp(gap, 0.0, kMaxFrameSeconds);
        }
        lastStamp_ = stamp;
        frame.time = lastTime_;
        // An unknown duration of 0 becomes a millisecond, so no frame has an empty span.
        frame.duration = Clamp(static_cast<double>(decoded.pkt_duration) * tick, 0.001, kMaxFrameSeconds);
    }

    void Convert(const AVFrame& decoded, VideoFrame& frame) {
        // Reuses the converter while the parameters stay the same and replaces it when a frame's
        // size or format changes.
        converter_ =
            sws_getCachedContext(converter_, decoded.width, decoded.height, static_cast<AVPixelFormat>(decoded.format),
                                 size_.x, size_.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (converter_ == nullptr) file_.Fail("Its pixel format is not known");
        const int* matrix = sws_getCoefficients(decoded.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
        constexpr int kOne = 1 << 16;
        // The source range follows the file, while the output uses the full 0 to 255. Brightness
        // is unchanged at 0; contrast and saturation are 1 in 16.16 fixed point.
        sws_setColorspaceDetails(converter_, matrix, decoded.color_range == AVCOL_RANGE_JPEG ? 1 : 0, matrix, 1, 0,
                                 kOne, kOne);

        // The converter's vector code works in whole blocks: it needs rows with room to spare.
        constexpr int kBlock = 64;
        // In pixels: a width of 100 gives (1 + 2) * 64 = 192. At least 65 pixels are always spare,
        // also when the width is a multiple of 64.
        const int stride = (size_.x / kBlock + 2) * kBlock;
        padded_.resize(static_cast<std::size_t>(stride) * size_.y);
        const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(padded_.data())};
        const std::array<int, 4> strides{stride * static_cast<int>(sizeof(Color32))};
        file_.Check(
            sws_scale(converter_, decoded.data, decoded.linesize, 0, decoded.height, planes.data(), strides.data()),
            "convert it");

        const auto width = static_cast<std::size_t>(size_.x);
        frame.pixels.resize(width * size_.y);
        // Copies row by row to leave out the padding, since frame.pixels holds rows without gaps.
        for (std::size_t row = 0; row < static_cast<std::size_t>(size_.y); ++row) {
            std::memcpy(&frame.pixels[row * width], &padded_[row * stride], width * sizeof(Color32));
        }
    }

    // Must stay above file_: its initialiser reads bytes_, and the reverse order of destruction
    // keeps the bytes alive until the file is gone.
    std::shared_ptr<const Bytes> bytes_;
    MediaFile file_;
    Vector2Int size_;
    const AVFrame* readAhead_ = nullptr;
    SwsContext* converter_ = nullptr;
    std::vector<Color32> padded_;
    std::int64_t lastStamp_ = AV_NOPTS_VALUE;
    double lastTime_ = 0;
};

class Decoders : public MediaDecoder {
public:
    Samples DecodeSound(const std::string& name, ByteView bytes) const override {
        MediaFile file(name, MediaFile::Kind::Sound, bytes);
        const bool ogg = AsText(bytes).starts_with("OggS");
        if (ogg && !IsWholeOgg(bytes)) file.Fail("It is cut short or damaged");
        SampleCollector collector(file);
        while (const AVFrame* frame = file.NextFrame()) collector.Add(*frame);
        Samples samples = collector.Take();
        if (samples.values.empty()) file.Fail("It has no sound");

        // A header that states the length counts the encoder's padding too, which is less than this.
        constexpr double kPaddingFrames = 4 * 1152;
        const double stated = static_cast<double>(file.Stream().duration) * av_q2d(file.Stream().time_base);
        // At 44.1 kHz a stated 10 s means 441000 frames; 430000 decoded ones plus 4608 fall short,
        // so the file fails. An unknown duration is a huge negative number and passes. Ogg files
        // were judged by their pages above.
        if (!ogg && stated * samples.rate > static_cast<double>(samples.FrameCount()) + kPaddingFrames) {
            file.Fail("It is cut short");
        }
        return samples;
    }

    std::unique_ptr<VideoReader> OpenVideo(const VideoSource& source,
                                           const std::atomic<bool>& abandoned) const override {
        // The flag matters only for a source without bytes, which is read from its location.
        return std::make_unique<Mp4Reader>(source, abandoned);
    }
};

}  // namespace

void InstallDecoders() {
    av_log_set_level(AV_LOG_QUIET);  // Failures are reported as errors that name the file.
    MediaDecoder::Install(Immortal<Decoders>());
}

}  // namespace Desktop
