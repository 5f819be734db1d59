"""Stacked on python3-dbusmock's bluez5 template: the phone's player (org.bluez.MediaPlayer1),
the device's org.bluez.MediaControl1, and stream transports with a codec configuration.

Load it with AddTemplate('<this file>', {}) on the mock's '/' object; it adds to org.bluez.Mock:
  AddPlayer(device, name, properties) -> path   MediaPlayer1 at <device>/<name>, announced;
                                                 Device is set from the path, Play/Pause/Stop/
                                                 Next/Previous are recorded (GetCalls)
  RemovePlayer(path)                             gone, announced
  SetControlPlayer(device, player)               MediaControl1 on the device, Player = player
                                                 ('' takes Player away), changes signalled
  AddTransport(device, properties) -> path       MediaTransport1 at <device>/sep1/fd0, announced
"""
import dbus

from dbusmock import OBJECT_MANAGER_IFACE, mockobject

BLUEZ_MOCK_IFACE = 'org.bluez.Mock'
PLAYER_IFACE = 'org.bluez.MediaPlayer1'
CONTROL_IFACE = 'org.bluez.MediaControl1'
TRANSPORT_IFACE = 'org.bluez.MediaTransport1'
AUDIO_SOURCE_UUID = '0000110a-0000-1000-8000-00805f9b34fb'


def load(_mock, _parameters):
    pass


def announce(path, interface, properties):
    mockobject.objects['/'].EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesAdded', 'oa{sa{sv}}',
                                       [dbus.ObjectPath(path), {interface: properties}])


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='ssa{sv}', out_signature='s')
def AddPlayer(self, device, name, properties):
    path = device + '/' + name
    properties = dict(properties)
    properties['Device'] = dbus.ObjectPath(device, variant_level=1)
    if 'Track' in properties:
        properties['Track'] = dbus.Dictionary(properties['Track'], signature='sv', variant_level=1)
    self.AddObject(path, PLAYER_IFACE, properties,
                   [(method, '', '', '') for method in ('Play', 'Pause', 'Stop', 'Next', 'Previous')])
    announce(path, PLAYER_IFACE, properties)
    return path


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='s', out_signature='')
def RemovePlayer(self, path):
    self.RemoveObject(path)
    mockobject.objects['/'].EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesRemoved', 'oas',
                                       [dbus.ObjectPath(path), [PLAYER_IFACE]])


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='ss', out_signature='')
def SetControlPlayer(self, device, player):
    obj = mockobject.objects[device]
    control = obj.props.setdefault(CONTROL_IFACE, {})
    control['Connected'] = dbus.Boolean(True, variant_level=1)
    if player:
        control['Player'] = dbus.ObjectPath(player, variant_level=1)
        obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as',
                       [CONTROL_IFACE, {'Connected': control['Connected'], 'Player': control['Player']},
                        dbus.Array([], signature='s')])
    else:
        control.pop('Player', None)
        obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as',
                       [CONTROL_IFACE, {'Connected': control['Connected']}, ['Player']])


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='sa{sv}', out_signature='s')
def AddTransport(self, device, properties):
    path = device + '/sep1/fd0'
    properties = dict(properties)
    properties['Device'] = dbus.ObjectPath(device, variant_level=1)
    properties.setdefault('UUID', dbus.String(AUDIO_SOURCE_UUID, variant_level=1))
    if 'Configuration' in properties:
        properties['Configuration'] = dbus.Array(properties['Configuration'], signature='y', variant_level=1)
    self.AddObject(path, TRANSPORT_IFACE, properties, [])
    announce(path, TRANSPORT_IFACE, properties)
    return path
