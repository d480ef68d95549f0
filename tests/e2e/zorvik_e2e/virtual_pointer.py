"""A mouse for a wlroots compositor that has no input devices: a client of the compositor's
virtual-pointer protocol, spoken directly on the Wayland socket (no client library needed)."""

import os
import socket
import struct
import time

# Request opcodes of the interfaces used.
DISPLAY_SYNC, DISPLAY_GET_REGISTRY = 0, 1
REGISTRY_BIND = 0
MANAGER_CREATE_VIRTUAL_POINTER = 0
POINTER_MOTION_ABSOLUTE, POINTER_BUTTON, POINTER_FRAME = 1, 2, 4
# Events.
DISPLAY_ERROR = 0
REGISTRY_GLOBAL = 0
CALLBACK_DONE = 0

BUTTON_LEFT = 0x110  # BTN_LEFT of linux/input-event-codes.h
PRESSED, RELEASED = 1, 0


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


class WaylandError(Exception):
    pass


class VirtualPointer:
    """One virtual pointer on the compositor's default seat, in output-layout coordinates."""

    def __init__(self, runtime_dir, display, width, height):
        self.width, self.height = width, height
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(os.path.join(runtime_dir, display))
        self.buffer = b""
        self.next_id = 2  # 1 is the display
        registry = self._new_id()
        self._send(1, DISPLAY_GET_REGISTRY, struct.pack("<I", registry))
        globals_ = {}
        for obj, opcode, body in self._roundtrip():
            if obj == registry and opcode == REGISTRY_GLOBAL:
                name, = struct.unpack_from("<I", body)
                length, = struct.unpack_from("<I", body, 4)
                interface = body[8:8 + length - 1].decode()
                globals_[interface] = name
        manager_name = globals_.get("zwlr_virtual_pointer_manager_v1")
        if manager_name is None:
            raise WaylandError("the compositor offers no virtual-pointer protocol")
        manager = self._new_id()
        self._send(registry, REGISTRY_BIND,
                   struct.pack("<I", manager_name) + _string("zwlr_virtual_pointer_manager_v1")
                   + struct.pack("<II", 1, manager))
        self.pointer = self._new_id()
        self._send(manager, MANAGER_CREATE_VIRTUAL_POINTER, struct.pack("<II", 0, self.pointer))
        self._roundtrip()

    def move(self, x, y):
        self._send(self.pointer, POINTER_MOTION_ABSOLUTE,
                   struct.pack("<IIIII", self._now(), int(x), int(y), self.width, self.height))
        self._send(self.pointer, POINTER_FRAME, b"")
        self._roundtrip()

    def click(self, x, y):
        self.move(x, y)
        self.press()
        self.release()

    def press(self):
        self._button(PRESSED)

    def release(self):
        self._button(RELEASED)

    def _button(self, state):
        self._send(self.pointer, POINTER_BUTTON,
                   struct.pack("<III", self._now(), BUTTON_LEFT, state))
        self._send(self.pointer, POINTER_FRAME, b"")
        self._roundtrip()

    def close(self):
        self.sock.close()

    @staticmethod
    def _now():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    def _new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def _send(self, obj, opcode, body):
        self.sock.sendall(struct.pack("<II", obj, ((8 + len(body)) << 16) | opcode) + body)

    def _roundtrip(self):
        """Every event up to the answer of a sync request, which proves the requests before it
        were handled."""
        callback = self._new_id()
        self._send(1, DISPLAY_SYNC, struct.pack("<I", callback))
        events = []
        while True:
            obj, opcode, body = self._read_event()
            if obj == 1 and opcode == DISPLAY_ERROR:
                _, code = struct.unpack_from("<II", body)
                message = body[12:].split(b"\0")[0].decode()
                raise WaylandError(f"protocol error {code}: {message}")
            if obj == callback and opcode == CALLBACK_DONE:
                return events
            events.append((obj, opcode, body))

    def _read_event(self):
        while True:
            if len(self.buffer) >= 8:
                obj, word = struct.unpack_from("<II", self.buffer)
                size = word >> 16
                if len(self.buffer) >= size:
                    body = self.buffer[8:size]
                    self.buffer = self.buffer[size:]
                    return obj, word & 0xFFFF, body
            data = self.sock.recv(65536)
            if not data:
                raise WaylandError("the compositor closed the connection")
            self.buffer += data
