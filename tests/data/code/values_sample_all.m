// The value of key in dict when it is of the class expected (with Nil: anything but NSNull);
// nil when it is not, when it is missing, or when dict is no dictionary.
static id JVObjectForKey(NSDictionary* dict, NSString* key, Class expected)
{
    id value = [dict isKindOfClass:[NSDictionary class]] ? [dict objectForKey:key] : nil;
    if (expected == Nil ? value == [NSNull null] : ![value isKindOfClass:expected])
        return nil;
    return value;
}

@implementation students_Item

@synthesize name = _name;
@synthesize age = _age;
@synthesize address = _address;
@synthesize gender = _gender;
@synthesize subjects = _subjects;

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.name = JVObjectForKey(dict, @"name", [NSString class]);
        self.age = [JVObjectForKey(dict, @"age", [NSNumber class]) intValue];
        self.address = JVObjectForKey(dict, @"address", [NSString class]);
        self.gender = JVObjectForKey(dict, @"gender", [NSString class]);
        self.subjects = JVObjectForKey(dict, @"subjects", [NSArray class]);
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
        self.name = [coder decodeObjectOfClass:[NSString class] forKey:@"name"];
        self.age = (int)[coder decodeInt64ForKey:@"age"];
        self.address = [coder decodeObjectOfClass:[NSString class] forKey:@"address"];
        self.gender = [coder decodeObjectOfClass:[NSString class] forKey:@"gender"];
        self.subjects = [coder decodeObjectOfClasses:[NSSet setWithObjects:[NSArray class], [NSDictionary class], [NSString class], [NSNumber class], [NSNull class], nil] forKey:@"subjects"];
    }
    return self;
}

- (void)encodeWithCoder:(NSCoder*)coder
{
    [coder encodeObject:self.name forKey:@"name"];
    [coder encodeInt64:(int64_t)self.age forKey:@"age"];
    [coder encodeObject:self.address forKey:@"address"];
    [coder encodeObject:self.gender forKey:@"gender"];
    [coder encodeObject:self.subjects forKey:@"subjects"];
}

- (id)copyWithZone:(NSZone*)zone
{
    students_Item* copy = [[students_Item allocWithZone:zone] init];
    copy.name = [self.name copy];
    copy.age = self.age;
    copy.address = [self.address copy];
    copy.gender = [self.gender copy];
    copy.subjects = self.subjects ? [[NSArray alloc] initWithArray:self.subjects copyItems:YES] : nil;
    return copy;
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    if (![object isKindOfClass:[students_Item class]])
        return NO;
    students_Item* other = object;
    if (!(self.name == other.name || [self.name isEqual:other.name]))
        return NO;
    if (self.age != other.age)
        return NO;
    if (!(self.address == other.address || [self.address isEqual:other.address]))
        return NO;
    if (!(self.gender == other.gender || [self.gender isEqual:other.gender]))
        return NO;
    if (!(self.subjects == other.subjects || [self.subjects isEqual:other.subjects]))
        return NO;
    return YES;
}

- (NSUInteger)hash
{
    NSUInteger hash = 17;
    hash = hash * 31 + [self.name hash];
    hash = hash * 31 + (NSUInteger)self.age;
    hash = hash * 31 + [self.address hash];
    hash = hash * 31 + [self.gender hash];
    hash = hash * 31 + [self.subjects hash];
    return hash;
}

- (NSString*)description
{
    NSMutableString* text = [NSMutableString stringWithFormat:@"<%@: %p", [students_Item class], self];
    [text appendFormat:@"; name = %@", self.name];
    [text appendFormat:@"; age = %lld", (long long)self.age];
    [text appendFormat:@"; address = %@", self.address];
    [text appendFormat:@"; gender = %@", self.gender];
    [text appendFormat:@"; subjects = %@", self.subjects];
    [text appendString:@">"];
    return text;
}

@end

@implementation Tteachers

@synthesize math = _math;
@synthesize english = _english;

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.math = JVObjectForKey(dict, @"math", [NSString class]);
        self.english = JVObjectForKey(dict, @"english", [NSString class]);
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
        self.math = [coder decodeObjectOfClass:[NSString class] forKey:@"math"];
        self.english = [coder decodeObjectOfClass:[NSString class] forKey:@"english"];
    }
    return self;
}

- (void)encodeWithCoder:(NSCoder*)coder
{
    [coder encodeObject:self.math forKey:@"math"];
    [coder encodeObject:self.english forKey:@"english"];
}

- (id)copyWithZone:(NSZone*)zone
{
    Tteachers* copy = [[Tteachers allocWithZone:zone] init];
    copy.math = [self.math copy];
    copy.english = [self.english copy];
    return copy;
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    if (![object isKindOfClass:[Tteachers class]])
        return NO;
    Tteachers* other = object;
    if (!(self.math == other.math || [self.math isEqual:other.math]))
        return NO;
    if (!(self.english == other.english || [self.english isEqual:other.english]))
        return NO;
    return YES;
}

- (NSUInteger)hash
{
    NSUInteger hash = 17;
    hash = hash * 31 + [self.math hash];
    hash = hash * 31 + [self.english hash];
    return hash;
}

- (NSString*)description
{
    NSMutableString* text = [NSMutableString stringWithFormat:@"<%@: %p", [Tteachers class], self];
    [text appendFormat:@"; math = %@", self.math];
    [text appendFormat:@"; english = %@", self.english];
    [text appendString:@">"];
    return text;
}

@end

@implementation TRoot

@synthesize term = _term;
@synthesize grade = _grade;
@synthesize class = _class;
@synthesize teachers = _teachers;
@synthesize slogans = _slogans;
@synthesize students = _students;

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.term = JVObjectForKey(dict, @"term", [NSString class]);
        self.grade = [JVObjectForKey(dict, @"grade", [NSNumber class]) intValue];
        self.class = [JVObjectForKey(dict, @"class", [NSNumber class]) intValue];
        self.teachers = JVObjectForKey(dict, @"teachers", [NSDictionary class]) ? [[Tteachers alloc] initWithDictionary:[dict objectForKey:@"teachers"]] : nil;
        self.slogans = JVObjectForKey(dict, @"slogans", [NSArray class]);

        NSArray* rawArray_students = JVObjectForKey(dict, @"students", [NSArray class]);
        NSMutableArray* array_students = [NSMutableArray arrayWithCapacity:[rawArray_students count]];
        for (NSDictionary* sub_students in rawArray_students)
        {
            if (![sub_students isKindOfClass:[NSDictionary class]])
                continue;
            students_Item* item = [[students_Item alloc] initWithDictionary:sub_students];
            [array_students addObject:item];
        }
        self.students = rawArray_students ? array_students : nil;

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
        self.term = [coder decodeObjectOfClass:[NSString class] forKey:@"term"];
        self.grade = (int)[coder decodeInt64ForKey:@"grade"];
        self.class = (int)[coder decodeInt64ForKey:@"class"];
        self.teachers = [coder decodeObjectOfClass:[Tteachers class] forKey:@"teachers"];
        self.slogans = [coder decodeObjectOfClasses:[NSSet setWithObjects:[NSArray class], [NSDictionary class], [NSString class], [NSNumber class], [NSNull class], nil] forKey:@"slogans"];
        self.students = [coder decodeObjectOfClasses:[NSSet setWithObjects:[NSArray class], [students_Item class], nil] forKey:@"students"];
    }
    return self;
}

- (void)encodeWithCoder:(NSCoder*)coder
{
    [coder encodeObject:self.term forKey:@"term"];
    [coder encodeInt64:(int64_t)self.grade forKey:@"grade"];
    [coder encodeInt64:(int64_t)self.class forKey:@"class"];
    [coder encodeObject:self.teachers forKey:@"teachers"];
    [coder encodeObject:self.slogans forKey:@"slogans"];
    [coder encodeObject:self.students forKey:@"students"];
}

- (id)copyWithZone:(NSZone*)zone
{
    TRoot* copy = [[TRoot allocWithZone:zone] init];
    copy.term = [self.term copy];
    copy.grade = self.grade;
    copy.class = self.class;
    copy.teachers = [self.teachers copy];
    copy.slogans = self.slogans ? [[NSArray alloc] initWithArray:self.slogans copyItems:YES] : nil;
    copy.students = self.students ? [[NSArray alloc] initWithArray:self.students copyItems:YES] : nil;
    return copy;
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    if (![object isKindOfClass:[TRoot class]])
        return NO;
    TRoot* other = object;
    if (!(self.term == other.term || [self.term isEqual:other.term]))
        return NO;
    if (self.grade != other.grade)
        return NO;
    if (self.class != other.class)
        return NO;
    if (!(self.teachers == other.teachers || [self.teachers isEqual:other.teachers]))
        return NO;
    if (!(self.slogans == other.slogans || [self.slogans isEqual:other.slogans]))
        return NO;
    if (!(self.students == other.students || [self.students isEqual:other.students]))
        return NO;
    return YES;
}

- (NSUInteger)hash
{
    NSUInteger hash = 17;
    hash = hash * 31 + [self.term hash];
    hash = hash * 31 + (NSUInteger)self.grade;
    hash = hash * 31 + (NSUInteger)self.class;
    hash = hash * 31 + [self.teachers hash];
    hash = hash * 31 + [self.slogans hash];
    hash = hash * 31 + [self.students hash];
    return hash;
}

- (NSString*)description
{
    NSMutableString* text = [NSMutableString stringWithFormat:@"<%@: %p", [TRoot class], self];
    [text appendFormat:@"; term = %@", self.term];
    [text appendFormat:@"; grade = %lld", (long long)self.grade];
    [text appendFormat:@"; class = %lld", (long long)self.class];
    [text appendFormat:@"; teachers = %@", self.teachers];
    [text appendFormat:@"; slogans = %@", self.slogans];
    [text appendFormat:@"; students = %@", self.students];
    [text appendString:@">"];
    return text;
}

@end

