"""The private configuration of a PipeWire sound server of the test's own: the PipeWire daemon
with one null sink and no device at all, its PulseAudio server on a given socket, and a
WirePlumber that links streams to that sink but watches no sound card, camera or Bluetooth,
on a session bus that starts no service."""

import os
import shutil

WIREPLUMBER_SHARE = "/usr/share/wireplumber"

# The daemon: the factories that clients and the session manager use, a dummy driver for
# when nothing plays, and the null sink, which drives the graph in real time itself.
PIPEWIRE_CONF = """\
context.properties = {{
    core.daemon = true
    core.name = pipewire-0
    link.max-buffers = 16
    default.clock.rate = {rate}
    default.clock.min-quantum = 16
}}
context.spa-libs = {{
    audio.convert.* = audioconvert/libspa-audioconvert
    support.* = support/libspa-support
}}
context.modules = [
    {{ name = libpipewire-module-protocol-native }}
    {{ name = libpipewire-module-metadata }}
    {{ name = libpipewire-module-spa-node-factory }}
    {{ name = libpipewire-module-client-node }}
    {{ name = libpipewire-module-client-device }}
    {{ name = libpipewire-module-access }}
    {{ name = libpipewire-module-adapter }}
    {{ name = libpipewire-module-link-factory }}
    {{ name = libpipewire-module-session-manager }}
]
context.objects = [
    {{ factory = spa-node-factory
        args = {{ factory.name = support.node.driver node.name = Dummy-Driver
                 node.group = pipewire.dummy priority.driver = 20000 }} }}
    {{ factory = adapter
        args = {{ factory.name = support.null-audio-sink node.name = {sink}
                 media.class = Audio/Sink audio.position = [ FL FR ] audio.rate = {rate}
                 monitor.channel-volumes = true node.driver = true }} }}
]
"""

# The PulseAudio server, as a desktop's, but on the test's socket and with no sink of its own.
PULSE_CONF = """\
context.spa-libs = {{
    audio.convert.* = audioconvert/libspa-audioconvert
    support.* = support/libspa-support
}}
context.modules = [
    {{ name = libpipewire-module-protocol-native }}
    {{ name = libpipewire-module-client-node }}
    {{ name = libpipewire-module-adapter }}
    {{ name = libpipewire-module-metadata }}
    {{ name = libpipewire-module-protocol-pulse
        args = {{ server.address = [ "unix:{socket}" ] }} }}
]
"""

# For the test's own look at the graph (pw-metadata), as any PipeWire client.
CLIENT_CONF = """\
context.spa-libs = {
    support.* = support/libspa-support
}
context.modules = [
    { name = libpipewire-module-protocol-native }
    { name = libpipewire-module-metadata }
]
"""

WIREPLUMBER_CONF = """\
context.properties = { log.level = 2 wireplumber.script-engine = lua-scripting }
context.spa-libs = {
    audio.convert.* = audioconvert/libspa-audioconvert
    support.* = support/libspa-support
}
context.modules = [
    { name = libpipewire-module-protocol-native }
    { name = libpipewire-module-client-node }
    { name = libpipewire-module-client-device }
    { name = libpipewire-module-adapter }
    { name = libpipewire-module-metadata }
    { name = libpipewire-module-session-manager }
]
wireplumber.components = [
    { name = libwireplumber-module-lua-scripting, type = module }
    { name = main.lua, type = config/lua }
    { name = policy.lua, type = config/lua }
]
"""

# WirePlumber's own pieces for access, default nodes and stream defaults, and its whole
# linking policy; none of its device monitors. Access asks no portal.
WIREPLUMBER_MAIN = ("00-functions.lua", "20-default-access.lua", "40-device-defaults.lua",
                    "40-stream-defaults.lua")
WIREPLUMBER_ENABLE = """\
load_module("metadata")
default_access.enable()
device_defaults.enable()
stream_defaults.enable()
"""

BUS_CONF = """\
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={runtime}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def write_config(folder, socket, sink, rate):
    """Writes the three programs' configuration into `folder`; returns the environment entries
    that point them at it."""
    pipewire = os.path.join(folder, "pipewire")
    wireplumber = os.path.join(folder, "wireplumber")
    for path in (pipewire, os.path.join(wireplumber, "main.lua.d"),
                 os.path.join(wireplumber, "policy.lua.d")):
        os.makedirs(path)
    write(os.path.join(pipewire, "pipewire.conf"), PIPEWIRE_CONF.format(rate=rate, sink=sink))
    write(os.path.join(pipewire, "pipewire-pulse.conf"), PULSE_CONF.format(socket=socket))
    write(os.path.join(pipewire, "client.conf"), CLIENT_CONF)
    write(os.path.join(wireplumber, "wireplumber.conf"), WIREPLUMBER_CONF)
    for name in WIREPLUMBER_MAIN:
        shutil.copy(os.path.join(WIREPLUMBER_SHARE, "main.lua.d", name),
                    os.path.join(wireplumber, "main.lua.d"))
    write(os.path.join(wireplumber, "main.lua.d", "90-enable-all.lua"), WIREPLUMBER_ENABLE)
    policy = os.path.join(WIREPLUMBER_SHARE, "policy.lua.d")
    for name in os.listdir(policy):
        shutil.copy(os.path.join(policy, name), os.path.join(wireplumber, "policy.lua.d"))
    return {"PIPEWIRE_CONFIG_DIR": pipewire, "WIREPLUMBER_CONFIG_DIR": wireplumber}


def write_bus_config(folder, runtime):
    """The session bus's configuration, its socket in `runtime`; returns its path."""
    path = os.path.join(folder, "bus.conf")
    write(path, BUS_CONF.format(runtime=runtime))
    return path
