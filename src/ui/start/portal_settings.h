#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

namespace zorvik::ui {

// What one of the desktop portal's settings says about motion: calm (true) or not (false);
// none for a setting that is not about motion or a value of the wrong type. The settings are
// "reduced-motion" of org.freedesktop.appearance (1 is reduced; other numbers are no
// preference) and GNOME's "enable-animations" of org.gnome.desktop.interface (false asks for
// calm). The portal's Read answers a variant within a variant, its signal a plain variant:
// both shapes are taken.
std::optional<bool> calmFromPortalSetting(const QString& nameSpace, const QString& key,
                                          QVariant value);

// The XDG desktop portal's settings (org.freedesktop.portal.Settings) on a session bus, when
// the portal is on it. The portal is never started for this, and the game never waits for it:
// the settings are asked once without waiting and every answer or change that comes in is
// told to `changed`.
class PortalSettings : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t kMotionSettingCount = 2;

    PortalSettings(QDBusConnection bus, std::function<void()> changed);

    // Whether any motion setting that the portal has told of asks for calm.
    bool asksForCalm() const;

private Q_SLOTS:
    void settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void take(const QString& nameSpace, const QString& key, const QVariant& value);

    QDBusConnection bus_;
    std::function<void()> changed_;
    std::array<std::optional<bool>, kMotionSettingCount> calm_; // one per motion setting
};

} // namespace zorvik::ui
