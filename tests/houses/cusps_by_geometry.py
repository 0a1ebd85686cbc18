#!/usr/bin/env python3
"""Works out house cusps from the definitions of the systems, for the expected values of test_house_cusps.cpp, by
another road than HouseCusps.cpp takes: unit vectors of the sky, the house circles built from the points they pass
through (the horizon's north point and a point of the equator or of the prime vertical; the zenith for the
horizon), and the ecliptic scanned in 0.01 degree steps for the sign changes of a condition, refined by
bisection. Placidus: the hour angle of an ecliptic point against a fraction of its own semi-arc; Koch: the
Ascendant (a scanned horizon crossing) at the moments that trisect the Midheaven degree's semi-arc.

    tests/houses/work_houses_by_geometry.py ARMC LATITUDE OBLIQUITY      (degrees)

It scans for the crossing on the eastern side, so it serves inside the polar circles only.
"""
import math
import sys
R=math.radians
def norm(v):
    l=math.sqrt(sum(x*x for x in v)); return [x/l for x in v]
def dot(a,b): return sum(x*y for x,y in zip(a,b))
def cross(a,b): return [a[1]*b[2]-a[2]*b[1],a[2]*b[0]-a[0]*b[2],a[0]*b[1]-a[1]*b[0]]
def ecl(lam,eps):  # ecliptic point -> equatorial unit vector
    l=R(lam); e=R(eps)
    return [math.cos(l), math.sin(l)*math.cos(e), math.sin(l)*math.sin(e)]
def frame(armc,lat):
    # local frame in equatorial coords: zenith, north, east
    t=R(armc); f=R(lat)
    zen=[math.cos(f)*math.cos(t), math.cos(f)*math.sin(t), math.sin(f)]
    pole=[0,0,1]
    east=norm(cross(pole,zen))
    north=cross(zen,east)
    return zen,north,east
def roots(fn):
    out=[]; n=36000; prev=fn(0)
    for i in range(1,n+1):
        lam=i*360/n; cur=fn(lam)
        if prev==0 or prev*cur<0:
            a,b=(i-1)*360/n,lam; fa=fn(a)
            for _ in range(80):
                m=(a+b)/2; fm=fn(m)
                if fa*fm<=0: b=m
                else: a,fa=m,fm
            out.append((a+b)/2)
        prev=cur
    return out
def circle_cusp(normal, eps, pick):
    rs=roots(lambda lam: dot(ecl(lam,eps),normal))
    return [r for r in rs if pick(r)]
def alt_az(v,armc,lat):
    zen,north,east=frame(armc,lat); return dot(v,zen),dot(v,east)
def asc(armc,lat,eps):
    zen,north,east=frame(armc,lat)
    return circle_cusp(zen,eps,lambda l: dot(ecl(l,eps),east)>0)[0]
def regio(armc,lat,eps,h):
    zen,north,east=frame(armc,lat)
    t=R(armc); f=R(lat)
    q=[math.cos(t),math.sin(t),0]  # equator on the meridian
    d=[math.cos(R(h))*q[i]+math.sin(R(h))*east[i] for i in range(3)]
    n=cross(north,d)
    above=h<90
    return circle_cusp(n,eps,lambda l: dot(ecl(l,eps),east)>0 and (dot(ecl(l,eps),zen)>0)==above)[0]
def campanus(armc,lat,eps,h):
    zen,north,east=frame(armc,lat)
    v=[math.cos(R(h))*zen[i]+math.sin(R(h))*east[i] for i in range(3)]
    n=cross(north,v); above=h<90
    return circle_cusp(n,eps,lambda l: dot(ecl(l,eps),east)>0 and (dot(ecl(l,eps),zen)>0)==above)[0]
def placidus(armc,lat,eps,frac,above):
    def g(lam):
        v=ecl(lam,eps); dec=math.asin(v[2]); ra=math.atan2(v[1],v[0])
        H=math.degrees(math.remainder(R(armc)-ra,2*math.pi))  # hour angle, negative east
        dsa=math.degrees(math.acos(-math.tan(R(lat))*math.tan(dec)))
        if above: target=-frac*dsa
        else: target=-(180-frac*(180-dsa))  # below horizon, east: from the lower meridian
        return math.remainder(R(H-target),2*math.pi)
    zen,north,east=frame(armc,lat)
    cands=[l for l in roots(g) if dot(ecl(l,eps),east)>0 and abs(g(l))<1e-6]
    return cands[0]
def koch(armc,lat,eps,k):
    mc=math.degrees(math.atan2(math.sin(R(armc)),math.cos(R(armc))*math.cos(R(eps))))%360
    dec=math.asin(ecl(mc,eps)[2]); dsa=math.degrees(math.acos(-math.tan(R(lat))*math.tan(dec)))
    return asc(armc+k*dsa/3,lat,eps)
def dms(x): return "%.6f"%(x%360)
armc,lat,eps=map(float,sys.argv[1:4])
print("asc",dms(asc(armc,lat,eps)))
print("placidus 11 12 2 3",[dms(placidus(armc,lat,eps,1/3,True)),dms(placidus(armc,lat,eps,2/3,True)),dms(placidus(armc,lat,eps,2/3,False)),dms(placidus(armc,lat,eps,1/3,False))])
print("koch",[dms(koch(armc,lat,eps,k)) for k in (-2,-1,1,2)])
print("regio",[dms(regio(armc,lat,eps,h)) for h in (30,60,120,150)])
print("campanus",[dms(campanus(armc,lat,eps,h)) for h in (30,60,120,150)])
