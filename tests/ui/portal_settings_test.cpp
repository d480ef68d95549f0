// What the desktop portal's settings say about motion, in the shapes the portal sends them:
// Read's variant within a variant, SettingChanged's plain variant, and the bare value.

#include "ui/start/portal_settings.h"

#include <QDBusVariant>

#include <gtest/gtest.h>

#include <optional>

namespace zorvik::test {

namespace {
QVariant once(const QVariant& v) {
    return QVariant::fromValue(QDBusVariant(v));
}
QVariant twice(const QVariant& v) {
    return once(once(v));
}
} // namespace

TEST(PortalSettings, ReducedMotionAndDisabledAnimationsAskForCalmInEveryShape) {
    const QString appearance = QStringLiteral("org.freedesktop.appearance");
    const QString gnome = QStringLiteral("org.gnome.desktop.interface");
    const QString reduced = QStringLiteral("reduced-motion");
    const QString animations = QStringLiteral("enable-animations");
    struct Case {
        QString nameSpace, key;
        QVariant value;
        std::optional<bool> calm;
    };
    // clang-format off
    const Case cases[] = {
        {appearance, reduced,    QVariant(1u),    true},
        {appearance, reduced,    QVariant(0u),    false},
        {appearance, reduced,    QVariant(2u),    false},  // unknown: no preference
        {appearance, reduced,    QVariant(1),     true},
        {appearance, reduced,    QVariant(true),  std::nullopt},
        {appearance, reduced,    QVariant("1"),   std::nullopt},
        {gnome,      animations, QVariant(false), true},
        {gnome,      animations, QVariant(true),  false},
        {gnome,      animations, QVariant(0u),    std::nullopt},
        {gnome,      animations, QVariant(),      std::nullopt},
        // other settings, and the right key in the wrong namespace
        {appearance, QStringLiteral("color-scheme"), QVariant(1u), std::nullopt},
        {gnome,      reduced,    QVariant(1u),    std::nullopt},
        {appearance, animations, QVariant(false), std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const QVariant& shaped : {c.value, once(c.value), twice(c.value)}) {
            SCOPED_TRACE((c.nameSpace + " " + c.key + " " + c.value.toString() + " " +
                          shaped.metaType().name())
                             .toStdString());
            EXPECT_EQ(ui::calmFromPortalSetting(c.nameSpace, c.key, shaped), c.calm);
        }
    }
}

} // namespace zorvik::test
