#pragma once

// A translation put in for as long as it lives, as the game puts in its own: every text the
// front end shows or speaks from then on comes through it.

#include <QCoreApplication>
#include <QTranslator>

namespace zorvik::test {

class InstalledTranslation {
public:
    explicit InstalledTranslation(const QString& file) {
        if (translator_.load(file)) installed_ = QCoreApplication::installTranslator(&translator_);
    }
    ~InstalledTranslation() { QCoreApplication::removeTranslator(&translator_); }
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;

    bool installed() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace zorvik::test
