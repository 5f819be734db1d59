#!/usr/bin/python3
"""Lays out devices on the BlueZ mock of the private system bus (see tools/with-bluez-mock.sh).

  standard  adapter hci0 offering an A2DP sink; a paired phone "Alice's Phone" whose
            ConnectProfile opens a stream; a paired audio/video device without A2DP
            Source "Car Kit"; an unpaired phone "Stranger's Phone"
  demo      adapter hci0 offering an A2DP sink and two paired phones, "Alice's Phone" and
            "Bob's Phone", whose ConnectProfile opens a stream and DisconnectProfile ends it;
            each phone has a player with a track, which Play and Pause start and stop, and
            its own volume on the stream (Alice's at 80 of 127, Bob's at 100); a third phone,
            "Carol's Phone", in range and unpaired, pairs (passkey 004821) four seconds after
            an agent becomes BlueZ's default, then opens its stream
  pairing   adapter hci0 offering an A2DP sink, BlueZ's side of pairing
            (bluez-agent-template.py), the paired phone "Alice's Phone" and "Carol's Phone"
            in range and unpaired, whose stream opens once it is paired (PhonePairs)
  answer-profiles DEVICE_PATH [VOLUME|none]
            gives one device of the mock that ConnectProfile and DisconnectProfile; its
            transport carries the phone's volume (127 unless given; none: no Volume)
  phone-connects DEVICE_PATH
            the phone connects by itself: its link comes up and its stream's transport appears
"""
import os
import sys

import dbus

BLUEZ = 'org.bluez'
MOCK_IFACE = 'org.bluez.Mock'
DBUS_MOCK_IFACE = 'org.freedesktop.DBus.Mock'
DEVICE_IFACE = 'org.bluez.Device1'
ADAPTER_IFACE = 'org.bluez.Adapter1'
AUDIO_SINK_UUID = '0000110b-0000-1000-8000-00805f9b34fb'
PHONE_CLASS = 0x5A020C
AV_CLASS = 0x240404

# Runs inside the mock: BlueZ answers ConnectProfile once the phone's link is up and its
# stream has a transport, announced on the object manager like the real one does.
CONNECT_PROFILE = '''
self.UpdateProperties('org.bluez.Device1', {'Connected': dbus.Boolean(True, variant_level=1)})
transport = self.path + '/sep1/fd0'
if transport not in objects:
    properties = {
        'Device': dbus.ObjectPath(self.path, variant_level=1),
        'UUID': dbus.String('0000110a-0000-1000-8000-00805f9b34fb', variant_level=1),
        'Codec': dbus.Byte(0, variant_level=1),
        # SBC, 44.1 kHz, joint stereo, 16 blocks, 8 subbands, loudness, bitpool 2..53
        'Configuration': dbus.Array([dbus.Byte(b) for b in (0x21, 0x15, 2, 53)], signature='y', variant_level=1),
        'State': dbus.String('active', variant_level=1),
    }
    VOLUME
    self.AddObject(transport, 'org.bluez.MediaTransport1', properties, [])
    objects['/'].EmitSignal('org.freedesktop.DBus.ObjectManager', 'InterfacesAdded', 'oa{sa{sv}}',
                            [dbus.ObjectPath(transport), {'org.bluez.MediaTransport1': properties}])
'''

DISCONNECT_PROFILE = '''
transport = self.path + '/sep1/fd0'
if transport in objects:
    self.RemoveObject(transport)
    objects['/'].EmitSignal('org.freedesktop.DBus.ObjectManager', 'InterfacesRemoved', 'oas',
                            [dbus.ObjectPath(transport), ['org.bluez.MediaTransport1']])
'''


# Runs inside the mock: the demo's players answer Play and Pause as a phone would.
SET_STATUS = "self.UpdateProperties('org.bluez.MediaPlayer1', {'Status': dbus.String('%s', variant_level=1)})"

MEDIA_TEMPLATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'bluez-media-template.py')
AGENT_TEMPLATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'bluez-agent-template.py')
CAROL = '11:22:33:44:55:05'


def mock_of(bus, path):
    return dbus.Interface(bus.get_object(BLUEZ, path), DBUS_MOCK_IFACE)


def add_adapter(bus):
    bluez = dbus.Interface(bus.get_object(BLUEZ, '/'), MOCK_IFACE)
    path = bluez.AddAdapter('hci0', 'calyra-test')
    adapter = bus.get_object(BLUEZ, path)
    uuids = adapter.Get(ADAPTER_IFACE, 'UUIDs', dbus_interface=dbus.PROPERTIES_IFACE)
    mock_of(bus, path).UpdateProperties(ADAPTER_IFACE, {
        'UUIDs': dbus.Array(list(uuids) + [AUDIO_SINK_UUID], signature='s'),
    })
    return bluez


def add_device(bus, bluez, address, alias, device_class=None, uuids=None):
    path = bluez.AddDevice('hci0', address, alias)
    if device_class is not None:
        bluez.PairDevice('hci0', address, dbus.Int32(device_class))
        # PairDevice announces the class without keeping it.
        properties = {'Class': dbus.UInt32(device_class)}
        if uuids is not None:
            properties['UUIDs'] = dbus.Array(uuids, signature='s')
        mock_of(bus, path).UpdateProperties(DEVICE_IFACE, properties)
    return path


def connect_profile(volume):
    # The phone's own level (AVRCP absolute volume, 0..127) on its transport; None: the phone
    # has no absolute volume, and its transport no Volume.
    line = '' if volume is None else f"properties['Volume'] = dbus.UInt16({int(volume)}, variant_level=1)"
    return CONNECT_PROFILE.replace('VOLUME', line)


def answer_profiles(bus, path, volume=127):
    device = mock_of(bus, path)
    device.AddMethod(DEVICE_IFACE, 'ConnectProfile', 's', '', connect_profile(volume))
    device.AddMethod(DEVICE_IFACE, 'DisconnectProfile', 's', '', DISCONNECT_PROFILE)


def can_connect(bus, path, volume=127):
    # PhoneConnects: the same link and transport ConnectProfile brings up, without a ConnectProfile call.
    mock_of(bus, path).AddMethod(DEVICE_IFACE, 'PhoneConnects', '', '', connect_profile(volume))


def phone_connects(bus, path):
    can_connect(bus, path)
    bus.get_object(BLUEZ, path).PhoneConnects(dbus_interface=DEVICE_IFACE)


def add_unpaired_phone(bus, bluez, address, alias):
    # In range, not paired yet: no class, so Qt's discovery does not list it as a phone.
    path = add_device(bus, bluez, address, alias)
    answer_profiles(bus, path)
    can_connect(bus, path)
    return path


def standard(bus):
    bluez = add_adapter(bus)
    answer_profiles(bus, add_device(bus, bluez, '11:22:33:44:55:01', "Alice's Phone", PHONE_CLASS))
    add_device(bus, bluez, '11:22:33:44:55:02', 'Car Kit', AV_CLASS,
               ['0000110b-0000-1000-8000-00805f9b34fb', '0000111e-0000-1000-8000-00805f9b34fb'])
    add_device(bus, bluez, '11:22:33:44:55:03', "Stranger's Phone")


def add_player(bus, device, title, artist):
    bluez = dbus.Interface(bus.get_object(BLUEZ, '/'), MOCK_IFACE)
    track = dbus.Dictionary({'Title': dbus.String(title), 'Artist': dbus.String(artist),
                             'Album': dbus.String('Calyra Demo'), 'Duration': dbus.UInt32(215000)},
                            signature='sv')
    player = bluez.AddPlayer(device, 'player0', {'Status': dbus.String('playing'), 'Track': track})
    bluez.SetControlPlayer(device, player)
    for method, status in (('Play', 'playing'), ('Pause', 'paused')):
        mock_of(bus, player).AddMethod('org.bluez.MediaPlayer1', method, '', '', SET_STATUS % status)


def demo(bus):
    bluez = add_adapter(bus)
    mock_of(bus, '/').AddTemplate(MEDIA_TEMPLATE, dbus.Dictionary({}, signature='sv'))
    alice = add_device(bus, bluez, '11:22:33:44:55:01', "Alice's Phone", PHONE_CLASS)
    answer_profiles(bus, alice, volume=80)
    add_player(bus, alice, 'Morning Light', 'The Quiet Hours')
    bob = add_device(bus, bluez, '11:22:33:44:55:04', "Bob's Phone", PHONE_CLASS)
    answer_profiles(bus, bob, volume=100)
    add_player(bus, bob, 'Harbour Lights', 'Northern Line')
    mock_of(bus, '/').AddTemplate(AGENT_TEMPLATE, dbus.Dictionary({}, signature='sv'))
    carol = add_unpaired_phone(bus, bluez, CAROL, "Carol's Phone")
    dbus.Interface(bus.get_object(BLUEZ, '/'), MOCK_IFACE).ArmPairing(carol, dbus.UInt32(4821), dbus.UInt32(4000))


def pairing(bus):
    bluez = add_adapter(bus)
    mock_of(bus, '/').AddTemplate(AGENT_TEMPLATE, dbus.Dictionary({}, signature='sv'))
    answer_profiles(bus, add_device(bus, bluez, '11:22:33:44:55:01', "Alice's Phone", PHONE_CLASS))
    add_unpaired_phone(bus, bluez, CAROL, "Carol's Phone")


SCENES = {'standard': standard, 'demo': demo, 'pairing': pairing}

if __name__ == '__main__':
    if len(sys.argv) in (3, 4) and sys.argv[1] == 'answer-profiles':
        # For tests that lay out their own devices: this one opens and ends streams.
        level = sys.argv[3] if len(sys.argv) == 4 else '127'
        answer_profiles(dbus.SystemBus(), sys.argv[2], None if level == 'none' else int(level))
    elif len(sys.argv) == 3 and sys.argv[1] == 'phone-connects':
        phone_connects(dbus.SystemBus(), sys.argv[2])
    elif len(sys.argv) == 2 and sys.argv[1] in SCENES:
        SCENES[sys.argv[1]](dbus.SystemBus())
    else:
        sys.exit(f'usage: {sys.argv[0]} {"|".join(SCENES)} | answer-profiles DEVICE_PATH [VOLUME|none]'
                 ' | phone-connects DEVICE_PATH')
