#!/usr/bin/env python3
"""The planet procedure written again from its description, for the worked values of the tests.

An independent rendering of the method (mean elements of 1900, the closed-form eccentric
anomaly, the half-angle true anomaly, the geocentric distance, diameter, phase and
elongation), in plain Python doubles and in Python's own order of operations. It prints,
for Mercury and Venus at a moment and 0.1 day later, r, delta, d, k and psi: the values that
tests/astro/test_pianeta.cpp holds in its worked-example table.

    python3 tools/esempio_procedura.py [JD]        (default 2458933.0, 2020 March 24, 12h UT)
"""
import math
import sys

PI = 3.141592654  # the method's pi, ten digits

# (c0, c1, c2) in Julian centuries from JD 2415020.0
MERCURIO = dict(L=(178.179078, 149474, 0.0003011), M=(102.27938, 149472.51529, 0.000007),
                i=(7.002881, 0.0018608, -0.0000183), e=(0.20561421, 0.00002046, -0.00000003),
                nodo=(47.145944, 1.1852083, 0.0001739), a=0.3870986, D1=6.68)
VENERE = dict(L=(342.767053, 58519.21191, 0.0003097), M=(212.60322, 58517.80387, 0.001286),
              i=(3.393631, 0.0010058, -0.000001), e=(0.00682069, -0.00004774, 0.000000091),
              nodo=(75.779647, 0.89985, 0.00041), a=0.7233316, D1=16.82)


def poli(c, T):
    return c[0] + c[1] * T + c[2] * T * T


def rad(g):
    return g * PI / 180


def semigiro(angolo, riferimento):
    """Adds pi until the angle lies within pi/2 of the reference."""
    while abs(angolo - riferimento) >= PI / 2:
        angolo += PI
    return angolo


def anomalie(M, e):
    E = semigiro(math.atan(math.sin(M) / (math.cos(M) - e)), M)
    v = semigiro(2 * math.atan(math.sqrt((1 + e) / (1 - e)) * math.tan(E / 2)), E)
    return E, v


def sole(T):
    e = 0.01675104 - 0.0000418 * T - 0.000000126 * T * T
    L = (279.69668 + 36000.76892 * T + 0.0003025 * T * T) % 360
    M = (358.47583 + 35999.04975 * T - 0.00015 * T * T - 0.0000033 * T ** 3) % 360
    E, v = anomalie(rad(M), e)
    return rad(L) + v - rad(M), (1 - e * math.cos(E)) * 1.0000002


def pianeta(p, JD):
    T = (JD - 2415020) / 36525
    lam, R = sole(T)
    L, M = poli(p['L'], T) % 360, poli(p['M'], T) % 360
    i, e, nodo = rad(poli(p['i'], T)), poli(p['e'], T), rad(poli(p['nodo'], T))
    E, v = anomalie(rad(M), e)
    u = rad(L) + v - rad(M) - nodo
    while u < 0:
        u += 2 * PI
    b = math.asin(math.sin(u) * math.sin(i))
    r = p['a'] * (1 - e * math.cos(E))
    l = semigiro(math.atan(math.cos(i) * math.tan(u)), u) + nodo
    delta = math.sqrt(R * R + r * r + 2 * r * R * math.cos(b) * math.cos(l - lam))
    k = ((r + delta) ** 2 - R * R) / (4 * r * delta)
    c = min(1.0, (R * R + delta * delta - r * r) / (2 * R * delta))
    psi = math.degrees(math.acos(c))
    return dict(r=r, delta=delta, d=p['D1'] / delta, k=k, psi=psi)


def main():
    JD = float(sys.argv[1]) if len(sys.argv) > 1 else 2458933.0
    for nome, p in (('Mercurio', MERCURIO), ('Venere', VENERE)):
        for quando in (JD, JD + 0.1):
            v = pianeta(p, quando)
            print(f"{nome:8} JD {quando:.1f}: r {v['r']:.7f}  delta {v['delta']:.7f}  "
                  f"d {v['d']:.6f}  k {v['k']:.7f}  psi {v['psi']:.6f}")


if __name__ == '__main__':
    main()
