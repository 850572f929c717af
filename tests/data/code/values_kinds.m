@implementation mobjs_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.w = [[dict objectForKey:@"w"] intValue];
    }
    return self;
}

+ (BOOL)supportsSecureCoding
{
    return YES;
}

- (id)initWithCoder:(NSCoder*)coder
{
    if (self = [super init])
    {
        self.w = (int)[coder decodeInt64ForKey:@"w"];
    }
    return self;
}

- (void)encodeWithCoder:(NSCoder*)coder
{
    [coder encodeInt64:(int64_t)self.w forKey:@"w"];
}

- (id)copyWithZone:(NSZone*)zone
{
    mobjs_Item* copy = [[mobjs_Item allocWithZone:zone] init];
    copy.w = self.w;
    return copy;
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    if (![object isKindOfClass:[mobjs_Item class]])
        return NO;
    mobjs_Item* other = object;
    if (self.w != other.w)
        return NO;
    return YES;
}

- (NSUInteger)hash
{
    NSUInteger hash = 17;
    hash = hash * 31 + (NSUInteger)self.w;
    return hash;
}

- (NSString*)description
{
    NSMutableString* text = [NSMutableString stringWithFormat:@"<%@: %p", [mobjs_Item class], self];
    [text appendFormat:@"; w = %lld", (long long)self.w];
    [text appendString:@">"];
    return text;
}

@end

@implementation objs_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.q = [[dict objectForKey:@"q"] intValue];
    }
    return self;
}

+ (BOOL)supportsSecureCoding
{
    return YES;
}

- (id)initWithCoder:(NSCoder*)coder
{
    if (self = [super init])
    {
        self.q = (int)[coder decodeInt64ForKey:@"q"];
    }
    return self;
}

- (void)encodeWithCoder:(NSCoder*)coder
{
    [coder encodeInt64:(int64_t)self.q forKey:@"q"];
}

- (id)copyWithZone:(NSZone*)zone
{
    objs_Item* copy = [[objs_Item allocWithZone:zone] init];
    copy.q = self.q;
    return copy;
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    if (![object isKindOfClass:[objs_Item class]])
        return NO;
    objs_Item* other = object;
    if (self.q != other.q)
        return NO;
    return YES;
}

- (NSUInteger)hash
{
    NSUInteger hash = 17;
    hash = hash * 31 + (NSUInteger)self.q;
    return hash;
}

- (NSString*)description
{
    NSMutableString* text = [NSMutableString stringWithFormat:@"<%@: %p", [objs_Item class], self];
    [text appendFormat:@"; q = %lld", (long long)self.q];
    [text appendString:@">"];
    return text;
}

@end

@implementation To

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.a = [[dict objectForKey:@"a"] intValue];
    }
    return self;
}

+ (BOOL)supportsSecureCoding
{
    return YES;
}

- (id)initWithCoder:(NSCoder*)coder
{
    if (self = [super init])
    {
        self.a = (int)[coder decodeInt64ForKey:@"a"];
    }
    return self;
}

- (void)encodeWithCoder:(NSCoder*)coder
{
    [coder encodeInt64:(int64_t)self.a forKey:@"a"];
}

- (id)copyWithZone:(NSZone*)zone
{
    To* copy = [[To allocWithZone:zone] init];
    copy.a = self.a;
    return copy;
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    if (![object isKindOfClass:[To class]])
        return NO;
    To* other = object;
    if (self.a != other.a)
        return NO;
    return YES;
}

- (NSUInteger)hash
{
    NSUInteger hash = 17;
    hash = hash * 31 + (NSUInteger)self.a;
    return hash;
}

- (NSString*)description
{
    NSMutableString* text = [NSMutableString stringWithFormat:@"<%@: %p", [To class], self];
    [text appendFormat:@"; a = %lld", (long long)self.a];
    [text appendString:@">"];
    return text;
}

@end

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.i = [[dict objectForKey:@"i"] intValue];
        self.u = [[dict objectForKey:@"u"] unsignedLongLongValue];
        self.c = [[dict objectForKey:@"c"] charValue];
        self.f = [[dict objectForKey:@"f"] floatValue];
        self.d = [[dict objectForKey:@"d"] doubleValue];
        self.t = [[dict objectForKey:@"t"] boolValue];
        self.num = [dict objectForKey:@"num"];
        self.s = [dict objectForKey:@"s"];
        self.ms = [NSMutableString stringWithString:[dict objectForKey:@"ms"]];
        self.z = [dict objectForKey:@"z"];
        self.o = [[To alloc] initWithDictionary:[dict objectForKey:@"o"]];
        self.dict = [dict objectForKey:@"dict"];
        self.md = [NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"md"]];
        self.arr = [dict objectForKey:@"arr"];
        self.marr = [NSMutableArray arrayWithArray:[dict objectForKey:@"marr"]];

        NSArray* rawArray_objs = [dict objectForKey:@"objs"];
        NSMutableArray* array_objs = [NSMutableArray arrayWithCapacity:[rawArray_objs count]];
        for (NSDictionary* sub_objs in rawArray_objs)
        {
            objs_Item* item = [[objs_Item alloc] initWithDictionary:sub_objs];
            [array_objs addObject:item];
        }
        self.objs = array_objs;


        NSArray* rawArray_mobjs = [dict objectForKey:@"mobjs"];
        NSMutableArray* array_mobjs = [NSMutableArray arrayWithCapacity:[rawArray_mobjs count]];
        for (NSDictionary* sub_mobjs in rawArray_mobjs)
        {
            mobjs_Item* item = [[mobjs_Item alloc] initWithDictionary:sub_mobjs];
            [array_mobjs addObject:item];
        }
        self.mobjs = array_mobjs;

    }
    return self;
}

+ (BOOL)supportsSecureCoding
{
    return YES;
}

- (id)initWithCoder:(NSCoder*)coder
{
    if (self = [super init])
    {
        self.i = (int)[coder decodeInt64ForKey:@"i"];
        self.u = (unsigned long long)[coder decodeInt64ForKey:@"u"];
        self.c = (char)[coder decodeInt64ForKey:@"c"];
        self.f = [coder decodeFloatForKey:@"f"];
        self.d = [coder decodeDoubleForKey:@"d"];
        self.t = [coder decodeBoolForKey:@"t"];
        self.num = [coder decodeObjectOfClass:[NSNumber class] forKey:@"num"];
        self.s = [coder decodeObjectOfClass:[NSString class] forKey:@"s"];
        self.ms = [[coder decodeObjectOfClass:[NSString class] forKey:@"ms"] mutableCopy];
        self.z = [coder decodeObjectOfClass:[NSNull class] forKey:@"z"];
        self.o = [coder decodeObjectOfClass:[To class] forKey:@"o"];
        self.dict = [coder decodeObjectOfClasses:[NSSet setWithObjects:[NSArray class], [NSDictionary class], [NSString class], [NSNumber class], [NSNull class], nil] forKey:@"dict"];
        self.md = [[coder decodeObjectOfClasses:[NSSet setWithObjects:[NSArray class], [NSDictionary class], [NSString class], [NSNumber class], [NSNull class], nil] forKey:@"md"] mutableCopy];
        self.arr = [coder decodeObjectOfClasses:[NSSet setWithObjects:[NSArray class], [NSDictionary class], [NSString class], [NSNumber class], [NSNull class], nil] forKey:@"arr"];
        self.marr = [[coder decodeObjectOfClasses:[NSSet setWithObjects:[NSArray class], [NSDictionary class], [NSString class], [NSNumber class], [NSNull class], nil] forKey:@"marr"] mutableCopy];
        self.objs = [coder decodeObjectOfClasses:[NSSet setWithObjects:[NSArray class], [objs_Item class], nil] forKey:@"objs"];
        self.mobjs = [[coder decodeObjectOfClasses:[NSSet setWithObjects:[NSArray class], [mobjs_Item class], nil] forKey:@"mobjs"] mutableCopy];
    }
    return self;
}

- (void)encodeWithCoder:(NSCoder*)coder
{
    [coder encodeInt64:(int64_t)self.i forKey:@"i"];
    [coder encodeInt64:(int64_t)self.u forKey:@"u"];
    [coder encodeInt64:(int64_t)self.c forKey:@"c"];
    [coder encodeFloat:self.f forKey:@"f"];
    [coder encodeDouble:self.d forKey:@"d"];
    [coder encodeBool:self.t forKey:@"t"];
    [coder encodeObject:self.num forKey:@"num"];
    [coder encodeObject:self.s forKey:@"s"];
    [coder encodeObject:self.ms forKey:@"ms"];
    [coder encodeObject:self.z forKey:@"z"];
    [coder encodeObject:self.o forKey:@"o"];
    [coder encodeObject:self.dict forKey:@"dict"];
    [coder encodeObject:self.md forKey:@"md"];
    [coder encodeObject:self.arr forKey:@"arr"];
    [coder encodeObject:self.marr forKey:@"marr"];
    [coder encodeObject:self.objs forKey:@"objs"];
    [coder encodeObject:self.mobjs forKey:@"mobjs"];
}

- (id)copyWithZone:(NSZone*)zone
{
    TRoot* copy = [[TRoot allocWithZone:zone] init];
    copy.i = self.i;
    copy.u = self.u;
    copy.c = self.c;
    copy.f = self.f;
    copy.d = self.d;
    copy.t = self.t;
    copy.num = [self.num copy];
    copy.s = [self.s copy];
    copy.ms = [self.ms mutableCopy];
    copy.z = [self.z copy];
    copy.o = [self.o copy];
    copy.dict = self.dict ? [[NSDictionary alloc] initWithDictionary:self.dict copyItems:YES] : nil;
    copy.md = self.md ? [[NSMutableDictionary alloc] initWithDictionary:self.md copyItems:YES] : nil;
    copy.arr = self.arr ? [[NSArray alloc] initWithArray:self.arr copyItems:YES] : nil;
    copy.marr = self.marr ? [[NSMutableArray alloc] initWithArray:self.marr copyItems:YES] : nil;
    copy.objs = self.objs ? [[NSArray alloc] initWithArray:self.objs copyItems:YES] : nil;
    copy.mobjs = self.mobjs ? [[NSMutableArray alloc] initWithArray:self.mobjs copyItems:YES] : nil;
    return copy;
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    if (![object isKindOfClass:[TRoot class]])
        return NO;
    TRoot* other = object;
    if (self.i != other.i)
        return NO;
    if (self.u != other.u)
        return NO;
    if (self.c != other.c)
        return NO;
    if (self.f != other.f)
        return NO;
    if (self.d != other.d)
        return NO;
    if (self.t != other.t)
        return NO;
    if (!(self.num == other.num || [self.num isEqual:other.num]))
        return NO;
    if (!(self.s == other.s || [self.s isEqual:other.s]))
        return NO;
    if (!(self.ms == other.ms || [self.ms isEqual:other.ms]))
        return NO;
    if (!(self.z == other.z || [self.z isEqual:other.z]))
        return NO;
    if (!(self.o == other.o || [self.o isEqual:other.o]))
        return NO;
    if (!(self.dict == other.dict || [self.dict isEqual:other.dict]))
        return NO;
    if (!(self.md == other.md || [self.md isEqual:other.md]))
        return NO;
    if (!(self.arr == other.arr || [self.arr isEqual:other.arr]))
        return NO;
    if (!(self.marr == other.marr || [self.marr isEqual:other.marr]))
        return NO;
    if (!(self.objs == other.objs || [self.objs isEqual:other.objs]))
        return NO;
    if (!(self.mobjs == other.mobjs || [self.mobjs isEqual:other.mobjs]))
        return NO;
    return YES;
}

- (NSUInteger)hash
{
    NSUInteger hash = 17;
    hash = hash * 31 + (NSUInteger)self.i;
    hash = hash * 31 + (NSUInteger)self.u;
    hash = hash * 31 + (NSUInteger)self.c;
    hash = hash * 31 + [[NSNumber numberWithDouble:self.f] hash];
    hash = hash * 31 + [[NSNumber numberWithDouble:self.d] hash];
    hash = hash * 31 + (NSUInteger)self.t;
    hash = hash * 31 + [self.num hash];
    hash = hash * 31 + [self.s hash];
    hash = hash * 31 + [self.ms hash];
    hash = hash * 31 + [self.z hash];
    hash = hash * 31 + [self.o hash];
    hash = hash * 31 + [self.dict hash];
    hash = hash * 31 + [self.md hash];
    hash = hash * 31 + [self.arr hash];
    hash = hash * 31 + [self.marr hash];
    hash = hash * 31 + [self.objs hash];
    hash = hash * 31 + [self.mobjs hash];
    return hash;
}

- (NSString*)description
{
    NSMutableString* text = [NSMutableString stringWithFormat:@"<%@: %p", [TRoot class], self];
    [text appendFormat:@"; i = %lld", (long long)self.i];
    [text appendFormat:@"; u = %llu", (unsigned long long)self.u];
    [text appendFormat:@"; c = %lld", (long long)self.c];
    [text appendFormat:@"; f = %.17g", (double)self.f];
    [text appendFormat:@"; d = %.17g", (double)self.d];
    [text appendFormat:@"; t = %@", self.t ? @"YES" : @"NO"];
    [text appendFormat:@"; num = %@", self.num];
    [text appendFormat:@"; s = %@", self.s];
    [text appendFormat:@"; ms = %@", self.ms];
    [text appendFormat:@"; z = %@", self.z];
    [text appendFormat:@"; o = %@", self.o];
    [text appendFormat:@"; dict = %@", self.dict];
    [text appendFormat:@"; md = %@", self.md];
    [text appendFormat:@"; arr = %@", self.arr];
    [text appendFormat:@"; marr = %@", self.marr];
    [text appendFormat:@"; objs = %@", self.objs];
    [text appendFormat:@"; mobjs = %@", self.mobjs];
    [text appendString:@">"];
    return text;
}

@end

