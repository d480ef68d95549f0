/*
 * Sends an AT-SPI signal by hand over Qt's accessibility bus connection, with the focused widget
 * as its source and one of two marks as the new active descendant. The stream operators give the
 * object references in the signal their D-Bus form, and the constructor registers that form before
 * a signal can be sent. The marks take turns from one sent signal to the next.
 */
#include "ui/speech/speech_interrupt.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace zorvik::ui {

namespace {
// An accessible object as AT-SPI names it: the bus name of its application and its path.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

// Writer and reader must keep the same fields in the same order: the D-Bus signature (so), a
// string and an object path in one structure, follows from them.
QDBusArgument& operator<<(QDBusArgument& out, const ObjectReference& ref) {
    out.beginStructure();
    out << ref.service << ref.path;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, ObjectReference& ref) {
    in.beginStructure();
    in >> ref.service >> ref.path;
    in.endStructure();
    return in;
}
} // namespace

} // namespace zorvik::ui

// The macro has to stand at global scope, so the namespace is closed before it and opened again
// after it.
Q_DECLARE_METATYPE(zorvik::ui::ObjectReference)

namespace zorvik::ui {

namespace {
// Qt's names for its accessibility bus connection and its objects' paths.
const QString kConnection = QStringLiteral("a11y");
const QString kPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// Empty when the object has no accessible interface, which the caller takes as a reason to send
// nothing.
QString pathOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? kPathPrefix + QString::number(QAccessible::uniqueId(iface)) : QString();
}
} // namespace

SpeechInterrupt::SpeechInterrupt(QWidget& holder) {
    static const QMetaType registered = qDBusRegisterMetaType<ObjectReference>();
    (void)registered;
    for (InterruptMark*& mark : marks_) {
        mark = new InterruptMark(&holder);
        mark->setFocusPolicy(Qt::NoFocus);
        mark->setGeometry(0, 0, 0, 0);
    }
}

void SpeechInterrupt::interrupt() {
    const QDBusConnection bus(kConnection);
    QWidget* focus = QApplication::focusWidget();
    if (!bus.isConnected() || !focus) return;
    const QString source = pathOf(focus);
    const QString mark = pathOf(marks_[next_]);
    if (source.isEmpty() || mark.isEmpty()) return;
    // The turn passes only once both paths are known, so a call that gave up earlier leaves the
    // same mark next in line.
    next_ = (next_ + 1) % marks_.size();
    QDBusMessage signal =
        QDBusMessage::createSignal(source, QStringLiteral("org.a11y.atspi.Event.Object"),
                                   QStringLiteral("ActiveDescendantChanged"));
    // The body has the signature siiv(so): text, two integers, the mark's reference inside a
    // variant, and the root's reference as a bare structure.
    signal << QString() << 0 << 0
           << QVariant::fromValue(QDBusVariant(
                  QVariant::fromValue(ObjectReference{bus.baseService(), QDBusObjectPath(mark)})))
           << QVariant::fromValue(ObjectReference{bus.baseService(), QDBusObjectPath(kRootPath)});
    bus.send(signal);
}

} // namespace zorvik::ui
