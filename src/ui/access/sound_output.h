#pragma once

#include "ui/access/cue_player.h"
#include "ui/access/sound_mixer.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QAudioSink;
class QIODevice;

namespace zorvik::ui {

// Plays cues through the desktop's sound server: a push-mode audio sink with a short buffer,
// fed by the mixer while something sounds and stopped as soon as all is quiet, so a silent
// game costs no wakeups.
class SoundOutput final : public QObject, public CuePlayer {
public:
    // Null, after one line on stderr saying that sound is off, where there is no sound server
    // or no device. Never starts a sound server.
    static std::unique_ptr<SoundOutput> open();
    ~SoundOutput() override;

    void play(const std::vector<Cue>& cues) override;
    void silence() override;

private:
    explicit SoundOutput(std::unique_ptr<QAudioSink> sink);
    void feed();
    void rest();

    std::unique_ptr<QAudioSink> sink_;
    QIODevice* device_ = nullptr; // while the stream runs
    SoundMixer mixer_;
    QTimer feeder_;
    int quietBytes_ = 0; // silence written since the last cue ended
};

} // namespace zorvik::ui
