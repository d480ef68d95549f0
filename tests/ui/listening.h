#pragma once

// A desk with a screen reader listening: Qt's accessibility switched on off screen, as Qt's own
// tests do, and what every notification that came on screen said (a screen reader speaks a
// notification as it shows), with every name change told.

#include "desk.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <map>

namespace zorvik::test {

struct SpokenEvents {
    std::map<QObject*, QStringList> told; // NameChanged, per object
    QStringList notified;
    // Notifications and alerts as they come on screen, in order: an alert as "alert".
    QStringList shown;

    static SpokenEvents*& current() {
        static SpokenEvents* events = nullptr;
        return events;
    }
    static void record(QAccessibleEvent* event) {
        if (!current()) return;
        QAccessibleInterface* iface = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectShow && iface &&
            iface->role() == QAccessible::Notification) {
            current()->notified.push_back(iface->text(QAccessible::Name));
            current()->shown.push_back(iface->text(QAccessible::Name));
        }
        if (event->type() == QAccessible::ObjectShow && iface &&
            iface->role() == QAccessible::AlertMessage)
            current()->shown.push_back(QStringLiteral("alert"));
        if (event->type() != QAccessible::NameChanged) return;
        current()->told[event->object()].push_back(iface ? iface->text(QAccessible::Name)
                                                         : QString());
    }
};

inline QPlatformAccessibility* platformAccessibility() {
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    return platform ? platform->accessibility() : nullptr;
}

class Listening : public Desk {
protected:
    void SetUp() override {
        if (!platformAccessibility()) GTEST_SKIP() << "this Qt platform has no accessibility";
        SpokenEvents::current() = &events;
        QAccessible::installUpdateHandler(&SpokenEvents::record);
        platformAccessibility()->setActive(true);
    }
    void TearDown() override {
        if (platformAccessibility()) {
            platformAccessibility()->setActive(false);
            QAccessible::installUpdateHandler(nullptr);
            SpokenEvents::current() = nullptr;
        }
        Desk::TearDown();
    }

    // What the notifications said since the last call.
    QStringList heard() { return std::exchange(events.notified, {}); }

    SpokenEvents events;
};

} // namespace zorvik::test
