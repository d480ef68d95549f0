#include "ui/start/portal_settings.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <algorithm>
#include <iterator>

namespace zorvik::ui {

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");

struct MotionSetting {
    const char* nameSpace;
    const char* key;
    std::optional<bool> (*calm)(const QVariant& value);
};
const MotionSetting kMotionSettings[] = {
    {"org.freedesktop.appearance", "reduced-motion",
     [](const QVariant& v) -> std::optional<bool> {
         if (v.metaType() != QMetaType::fromType<uint>() &&
             v.metaType() != QMetaType::fromType<int>())
             return std::nullopt;
         return v.toUInt() == 1;
     }},
    {"org.gnome.desktop.interface", "enable-animations",
     [](const QVariant& v) -> std::optional<bool> {
         if (v.metaType() != QMetaType::fromType<bool>()) return std::nullopt;
         return !v.toBool();
     }},
};

static_assert(std::size(kMotionSettings) == PortalSettings::kMotionSettingCount);

const MotionSetting* motionSetting(const QString& nameSpace, const QString& key) {
    for (const MotionSetting& s : kMotionSettings)
        if (nameSpace == QLatin1String(s.nameSpace) && key == QLatin1String(s.key)) return &s;
    return nullptr;
}

// A portal that is on the bus answers at once; a hung one is given up on after this long, and
// meanwhile the game runs as if it had not been asked.
constexpr int kReadTimeoutMs = 2000;
} // namespace

std::optional<bool> calmFromPortalSetting(const QString& nameSpace, const QString& key,
                                          QVariant value) {
    const MotionSetting* setting = motionSetting(nameSpace, key);
    if (!setting) return std::nullopt;
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return setting->calm(value);
}

PortalSettings::PortalSettings(QDBusConnection bus, std::function<void()> changed)
    : bus_(std::move(bus))
    , changed_(std::move(changed)) {
    // QtDBus finds the slot's parameter types by name, which Qt 6 knows only once registered.
    qRegisterMetaType<QDBusVariant>();
    // No sender is named: for a named one, Qt would ask the bus for its owner and wait for
    // the answer. The path and interface are the portal's own.
    bus_.connect(QString(), kPath, kInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QString, QString, QDBusVariant)));
    for (const MotionSetting& s : kMotionSettings) {
        QDBusMessage read =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
        read << QString::fromLatin1(s.nameSpace) << QString::fromLatin1(s.key);
        read.setAutoStartService(false); // asked only if it is running; never started
        auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(read, kReadTimeoutMs), this);
        connect(answer, &QDBusPendingCallWatcher::finished, this,
                [this, &s](QDBusPendingCallWatcher* call) {
                    const QDBusMessage reply = call->reply();
                    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                        take(QString::fromLatin1(s.nameSpace), QString::fromLatin1(s.key),
                             reply.arguments().front());
                    call->deleteLater();
                });
    }
}

bool PortalSettings::asksForCalm() const {
    return std::any_of(calm_.begin(), calm_.end(), [](auto calm) { return calm == true; });
}

void PortalSettings::settingChanged(const QString& nameSpace, const QString& key,
                                    const QDBusVariant& value) {
    take(nameSpace, key, QVariant::fromValue(value));
}

void PortalSettings::take(const QString& nameSpace, const QString& key, const QVariant& value) {
    const MotionSetting* setting = motionSetting(nameSpace, key);
    if (!setting) return;
    calm_[std::size_t(setting - kMotionSettings)] = calmFromPortalSetting(nameSpace, key, value);
    changed_();
}

} // namespace zorvik::ui
