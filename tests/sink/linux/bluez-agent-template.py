"""Stacked on python3-dbusmock's bluez5 template: BlueZ's side of pairing, which that template
only records. Load it with AddTemplate('<this file>', {}) on the mock's '/' object.

org.bluez.AgentManager1 on /org/bluez then keeps who registered each agent, as bluetoothd does:
one agent per client, default agents stacked (the newest first), an agent dropped when its
client leaves the bus; the calls are still recorded (GetCalls on /org/bluez). org.bluez.Mock gains:
  AskAgent(method, device, text, number)  calls the default agent from the mock's own connection,
                                          without waiting: RequestConfirmation(device, number),
                                          DisplayPasskey(device, number, 0), RequestAuthorization,
                                          AuthorizeService(device, text), DisplayPinCode(device,
                                          text), RequestPasskey, RequestPinCode, Cancel, Release
  Agents() -> a(ss)                       (path, capability) of each registered agent, the default
                                          first
  AgentReplies() -> a(ss)                 (method, outcome) of each answer, in order: '' for an
                                          empty reply, the error's name, or the value returned
  PhonePairs(device, passkey)             the phone pairs as a phone does: BlueZ asks
                                          RequestConfirmation; on yes the device is paired (a
                                          phone, with A2DP Source), and a moment later the phone
                                          opens its stream: asked through AuthorizeService
                                          (Advanced Audio) unless trusted by then, then the
                                          device's PhoneConnects method when it has one
  ArmPairing(device, passkey, delay_ms)   PhonePairs once, delay_ms after an agent next
                                          becomes the default
"""
import time

import dbus
from gi.repository import GLib

from dbusmock import mockobject

BLUEZ_MOCK_IFACE = 'org.bluez.Mock'
AGENT_MANAGER_IFACE = 'org.bluez.AgentManager1'
AGENT_IFACE = 'org.bluez.Agent1'
DEVICE_IFACE = 'org.bluez.Device1'
PHONE_CLASS = 0x5A020C
# What BlueZ asks AuthorizeService for when a phone opens A2DP (lib/uuid.h ADVANCED_AUDIO_UUID).
ADVANCED_AUDIO_UUID = '0000110d-0000-1000-8000-00805f9b34fb'
PHONE_UUIDS = [
    '00001105-0000-1000-8000-00805f9b34fb',
    '0000110a-0000-1000-8000-00805f9b34fb',
    '0000110c-0000-1000-8000-00805f9b34fb',
    '0000110e-0000-1000-8000-00805f9b34fb',
    '00001112-0000-1000-8000-00805f9b34fb',
    '0000111f-0000-1000-8000-00805f9b34fb',
    '00001200-0000-1000-8000-00805f9b34fb',
]
# How long the phone takes from paired to opening its stream.
STREAM_AFTER_PAIRING_MS = 300


def error(name, text):
    return dbus.exceptions.DBusException(text, name='org.bluez.Error.' + name)


def manager():
    return mockobject.objects['/org/bluez']


def record(method, args):
    manager().call_log.append((int(time.time()), method, args))


def default_agent():
    agents = manager().agents
    for key in reversed(manager().defaults):
        if key in agents:
            return key
    return None


def drop_client(sender):
    m = manager()
    for key in [key for key in m.agents if key[0] == sender]:
        del m.agents[key]
    m.defaults = [key for key in m.defaults if key[0] != sender]


def register_agent(m, path, capability, sender=None):
    record('RegisterAgent', [path, capability])
    if any(key[0] == sender for key in m.agents):
        raise error('AlreadyExists', 'Already Exists')
    if capability not in ('DisplayOnly', 'DisplayYesNo', 'KeyboardOnly', 'NoInputNoOutput', 'KeyboardDisplay', ''):
        raise error('InvalidArguments', 'Invalid Arguments')
    m.agents[(sender, str(path))] = str(capability)
    m.watches[sender] = m.connection.watch_name_owner(
        sender, lambda owner, sender=sender: None if owner else drop_client(sender))


def adopt(m, key):
    # Registered with bluez5's own handler before this template was stacked (a client quick to
    # register after a restart): known by its path only, taken to be the caller's.
    if key not in m.agents and key[1] in m.unowned:
        m.unowned.remove(key[1])
        m.agents[key] = m.capabilities.get(key[1], '')


def request_default_agent(m, path, sender=None):
    record('RequestDefaultAgent', [path])
    key = (sender, str(path))
    adopt(m, key)
    if key not in m.agents:
        raise error('DoesNotExist', 'Does Not Exist')
    m.defaults = [k for k in m.defaults if k != key] + [key]
    if m.armed:
        device, passkey, delay = m.armed
        m.armed = None
        GLib.timeout_add(delay, lambda: phone_pairs(device, passkey) and False)


def unregister_agent(m, path, sender=None):
    record('UnregisterAgent', [path])
    key = (sender, str(path))
    adopt(m, key)
    if key not in m.agents:
        raise error('DoesNotExist', 'Does Not Exist')
    del m.agents[key]
    m.defaults = [k for k in m.defaults if k != key]


def load(_mock, _parameters):
    m = manager()
    m.agents = {}
    m.unowned = [str(path) for path in getattr(m, 'agent_paths', [])]
    m.defaults = []
    m.watches = {}
    m.replies = []
    m.armed = None
    # Decorated here, not at module level, where AddTemplate would put them on '/' too.
    for name, function, signature in (('RegisterAgent', register_agent, 'os'),
                                      ('RequestDefaultAgent', request_default_agent, 'o'),
                                      ('UnregisterAgent', unregister_agent, 'o')):
        method = dbus.service.method(AGENT_MANAGER_IFACE, in_signature=signature, out_signature='',
                                     sender_keyword='sender')(function)
        m.methods[AGENT_MANAGER_IFACE][name] = (signature, '', '', method)


def agent_arguments(method, device, text, number):
    path = dbus.ObjectPath(device)
    return {
        'RequestConfirmation': [path, dbus.UInt32(number)],
        'DisplayPasskey': [path, dbus.UInt32(number), dbus.UInt16(0)],
        'RequestAuthorization': [path],
        'AuthorizeService': [path, dbus.String(text)],
        'DisplayPinCode': [path, dbus.String(text)],
        'RequestPasskey': [path],
        'RequestPinCode': [path],
        'Cancel': [],
        'Release': [],
    }[method]


def ask_agent(method, device, text, number, answered=None):
    """Calls the default agent as bluetoothd does; answered(accepted) runs with its answer."""
    m = manager()
    agent = default_agent()
    if agent is None:
        m.replies.append((method, 'no agent'))
        if answered:
            answered(False)
        return

    def replied(*values):
        m.replies.append((method, str(values[0]) if values else ''))
        if answered:
            answered(True)

    def failed(e):
        m.replies.append((method, e.get_dbus_name()))
        if answered:
            answered(False)

    proxy = m.connection.get_object(agent[0], agent[1], introspect=False)
    proxy.get_dbus_method(method, AGENT_IFACE)(*agent_arguments(method, device, text, number),
                                               reply_handler=replied, error_handler=failed, timeout=60)


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='sosu', out_signature='')
def AskAgent(_self, method, device, text, number):
    ask_agent(str(method), str(device), str(text), int(number))


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='', out_signature='a(ss)')
def Agents(_self):
    m = manager()
    first = default_agent()
    keys = ([first] if first else []) + [key for key in m.agents if key != first]
    listed = [(key[1], m.agents[key]) for key in keys]
    listed += [(path, m.capabilities.get(path, '')) for path in m.unowned]
    return dbus.Array(listed, signature='(ss)')


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='', out_signature='a(ss)')
def AgentReplies(_self):
    return dbus.Array(manager().replies, signature='(ss)')


def open_stream(device):
    phone = mockobject.objects.get(device)
    if phone is None:
        return
    if 'PhoneConnects' in phone.methods.get(DEVICE_IFACE, {}):
        phone.mock_method(DEVICE_IFACE, 'PhoneConnects', '')


def phone_pairs(device, passkey):
    def confirmed(accepted):
        phone = mockobject.objects.get(device)
        if not accepted or phone is None:
            return
        phone.UpdateProperties(DEVICE_IFACE, {
            'Class': dbus.UInt32(PHONE_CLASS),
            'UUIDs': dbus.Array(PHONE_UUIDS, signature='s'),
            'Paired': dbus.Boolean(True),
        })
        GLib.timeout_add(STREAM_AFTER_PAIRING_MS, lambda: connect_after_pairing(device) and False)

    ask_agent('RequestConfirmation', device, '', passkey, confirmed)
    return True


def connect_after_pairing(device):
    phone = mockobject.objects.get(device)
    if phone is None:
        return True
    if phone.props[DEVICE_IFACE]['Trusted']:
        open_stream(device)
    else:
        ask_agent('AuthorizeService', device, ADVANCED_AUDIO_UUID, 0,
                  lambda accepted: open_stream(device) if accepted else None)
    return True


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='ou', out_signature='')
def PhonePairs(_self, device, passkey):
    phone_pairs(str(device), int(passkey))


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='ouu', out_signature='')
def ArmPairing(_self, device, passkey, delay_ms):
    manager().armed = (str(device), int(passkey), int(delay_ms))
